#pragma once

// What bands and panels share: they own controls, lay them out by their
// alignment, may have a background and inner margins, and grow with what
// they hold.

#include <QColor>
#include <memory>
#include <utility>
#include <vector>

#include "report/Control.h"
#include "report/Geometry.h"

namespace bobinix::report {

class Container {
 public:
  Container() = default;
  virtual ~Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Adds a control built from these arguments; the container owns it.
  template <class ControlType, class... Args>
  ControlType& add(Args&&... args) {
    auto control = std::make_unique<ControlType>(std::forward<Args>(args)...);
    ControlType& added = *control;
    controls_.push_back(std::move(control));
    return added;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // Inner margins in millimetres; controls without alignment are placed
  // from the inner top left corner too.
  Margins padding;
  QColor color;  // background; none while invalid
  // Off: the design height is a minimum and the container grows with its
  // content (a memo that wraps). On: it takes its content's height exactly,
  // shrinking when controls are hidden.
  bool autoSize = false;

 protected:
  // The height at this width, starting from the design height.
  double heightWith(double designHeight, double width) const;
  void drawContent(std::vector<PageItem>& items, const QRectF& area) const;
  void bindControls(const FieldReader& field);

 private:
  double contentHeight(double width) const;
  QRectF inside(const QRectF& area) const;

  std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace bobinix::report
