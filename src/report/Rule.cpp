/*
 * Turns the control into one line item for the outputs to draw.
 */
#include "report/Rule.h"

namespace bobinix::report {

void Rule::draw(std::vector<PageItem>& items, const QRectF& area) const {
  // An area from 10 to 14 puts the line at 12.
  const double y = area.center().y();
  items.emplace_back(std::in_place_type<LineItem>, QPointF(area.left(), y),
                     QPointF(area.right(), y), penWidth, style == RuleStyle::Dotted, color);
}

}  // namespace bobinix::report
