/*
 * Measures a container from its controls and places them in the area it is given. contentHeight
 * and drawContent apply the same alignment rules, one to find the height and the other to place
 * and draw, so a change to one needs its match in the other. Hidden controls take no room in
 * either.
 */
#include "report/Container.h"

#include <algorithm>

namespace bobinix::report {
namespace {

// The original platform's order: top, bottom, left, right, then client;
// controls of one alignment in the order they were added.
constexpr Align kAlignOrder[] = {Align::Top, Align::Bottom, Align::Left, Align::Right,
                                 Align::Client};

}  // namespace

QRectF Container::inside(const QRectF& area) const {
  return area.adjusted(mmToPx(padding.left), mmToPx(padding.top), -mmToPx(padding.right),
                       -mmToPx(padding.bottom));
}

// Heights of top and bottom controls add up, left, right and client ones stand side by side, and
// unaligned ones count by their lowest edge. A top control of 20, a client of 50 and an unaligned
// one ending at 60 give max(20 + 50, 60) = 70, plus the padding.
double Container::contentHeight(double width) const {
  const double innerWidth = std::max(0.0, width - mmToPx(padding.left) - mmToPx(padding.right));
  double stacked = 0;  // top and bottom controls
  double middle = 0;   // the tallest of left, right and client controls
  double sides = 0;    // width taken by left and right controls
  double placed = 0;   // lowest edge of controls without alignment
  for (const auto& control : controls_) {
    if (!control->visible) continue;
    const QRectF natural = control->naturalBounds();
    switch (control->align) {
      case Align::Top:
      case Align::Bottom:
        stacked += control->heightFor(innerWidth);
        break;
      case Align::Left:
      case Align::Right:
        middle = std::max(middle, control->heightFor(natural.width()));
        sides += natural.width();
        break;
      case Align::Client:
        break;
      case Align::None:
        placed = std::max(placed, natural.top() + control->heightFor(natural.width()));
        break;
    }
  }
  // Client controls need a second pass: their width is what all left and right controls leave,
  // whatever the order of adding.
  for (const auto& control : controls_)
    if (control->visible && control->align == Align::Client)
      middle = std::max(middle, control->heightFor(std::max(0.0, innerWidth - sides)));
  return mmToPx(padding.top) + std::max(stacked + middle, placed) + mmToPx(padding.bottom);
}

double Container::heightWith(double designHeight, double width) const {
  const double content = contentHeight(width);
  return autoSize ? content : std::max(designHeight, content);
}

void Container::drawContent(std::vector<PageItem>& items, const QRectF& area) const {
  // The background covers the padding too; only the controls keep to the inner area.
  if (color.isValid()) items.emplace_back(std::in_place_type<FillItem>, area, color);
  // Places are given in alignment order; drawing keeps the order of adding,
  // so a later control lies over an earlier one.
  std::vector<QRectF> places(controls_.size());
  const QRectF inner = inside(area);
  QRectF room = inner;
  for (const Align align : kAlignOrder) {
    for (size_t i = 0; i < controls_.size(); ++i) {
      const Control& control = *controls_[i];
      if (!control.visible || control.align != align) continue;
      // Each control starts with all the room left, is cut to its size, and its strip is then
      // taken from the room. With room from 0 to 100, a top control of 20 leaves 20 to 100 for the
      // next.
      QRectF& place = places[i] = room;
      switch (align) {
        case Align::Top:
          place.setHeight(control.heightFor(room.width()));
          room.setTop(place.bottom());
          break;
        case Align::Bottom:
          // setTop moves that edge and keeps the bottom one, so the control stays against the
          // bottom of the room.
          place.setTop(room.bottom() - control.heightFor(room.width()));
          room.setBottom(place.top());
          break;
        case Align::Left:
          place.setWidth(control.naturalBounds().width());
          room.setLeft(place.right());
          break;
        case Align::Right:
          place.setLeft(room.right() - control.naturalBounds().width());
          room.setRight(place.left());
          break;
        // A client control takes the whole room without reducing it, so several of them share the
        // same place.
        default:
          break;
      }
    }
  }
  for (size_t i = 0; i < controls_.size(); ++i) {
    const Control& control = *controls_[i];
    if (!control.visible) continue;
    // kAlignOrder has no None, so these places are still unset; they count from the inner corner
    // and ignore the room the aligned controls took.
    if (control.align == Align::None) {
      const QRectF natural = control.naturalBounds();
      places[i] = QRectF(inner.topLeft() + natural.topLeft(),
                         QSizeF(natural.width(), control.heightFor(natural.width())));
    }
    control.draw(items, places[i]);
  }
}

void Container::bindControls(const FieldReader& field) {
  // Hidden controls are bound as well.
  for (const auto& control : controls_) control->bind(field);
}

}  // namespace bobinix::report
