#pragma once

// A rectangle that holds controls of its own: a logo box at the left of a
// band with the texts filling the rest, a column of texts beside a QR code.

#include "report/Container.h"

namespace bobinix::report {

class Panel : public Control, public Container {
 public:
  explicit Panel(QRectF at = {}) : Control(at) {}

  double heightFor(double width) const override { return heightWith(bounds.height(), width); }
  void draw(std::vector<PageItem>& items, const QRectF& area) const override {
    drawContent(items, area);
  }
  void bind(const FieldReader& field) override { bindControls(field); }
};

}  // namespace bobinix::report
