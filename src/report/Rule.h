#pragma once

// A horizontal line across the control, through its middle.

#include "report/Control.h"

namespace bobinix::report {

enum class RuleStyle { Solid, Dotted };

class Rule : public Control {
 public:
  explicit Rule(QRectF at = {}, double width = 1, RuleStyle lineStyle = RuleStyle::Solid)
      : Control(at), penWidth(width), style(lineStyle) {}

  double penWidth;  // report pixels
  RuleStyle style;
  QColor color = Qt::black;

  void draw(std::vector<PageItem>& items, const QRectF& area) const override;
};

}  // namespace bobinix::report
