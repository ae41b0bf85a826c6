/*
 * Measures the shown text for self-sizing labels and places it as one line at the top of its area.
 */
#include "report/Label.h"

#include "report/QtText.h"
#include "report/TextMetrics.h"
#include "report/TextPlacement.h"

namespace bobinix::report {

QRectF Label::naturalBounds() const {
  if (!autoSize) return bounds;
  QRectF natural = bounds;
  natural.setSize({textWidth(shownText(), font), lineHeight(font)});
  // setSize kept the left edge: in bounds from 0 to 100, a text 40 wide moves to 60 when
  // right-aligned, to 30 when centred.
  if (alignment == TextAlign::Right) natural.moveRight(bounds.right());
  if (alignment == TextAlign::Center) natural.moveLeft(bounds.center().x() - natural.width() / 2);
  return natural;
}

void Label::draw(std::vector<PageItem>& items, const QRectF& area) const {
  const QRectF line(area.topLeft(), QSizeF(area.width(), lineHeight(font)));
  items.push_back(placeLine(toQString(shownText()), font, line, alignment, true));
}

}  // namespace bobinix::report
