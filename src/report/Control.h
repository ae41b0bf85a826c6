#pragma once

// The base of everything placed on a band: a rectangle in report pixels
// relative to its band or panel, an alignment that lets it fill a side of
// its parent, and visibility.

#include <QRectF>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/PreparedReport.h"

namespace bobinix::report {

// Like the original platform's control alignment: top and bottom controls
// stack along their parent's full width, left and right ones along the room
// left between them, a client control fills what remains. Controls with no
// alignment stay where their bounds put them.
enum class Align { None, Top, Bottom, Left, Right, Client };

// The value of a field of the current row, as text.
using FieldReader = std::function<std::string(std::string_view field)>;

class Control {
 public:
  explicit Control(QRectF at = {}) : bounds(at) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string name;
  QRectF bounds;
  Align align = Align::None;
  bool visible = true;

  // Where the control lies when it has no alignment: its bounds, or the size
  // its content asks for when it sizes itself.
  virtual QRectF naturalBounds() const { return bounds; }
  // The height it takes at this width: the design height, or what the
  // content needs for controls that grow with it.
  virtual double heightFor(double width) const;
  // Its page items inside `area`, in page pixels.
  virtual void draw(std::vector<PageItem>& items, const QRectF& area) const = 0;
  // Data-bound controls take their values from the row being printed.
  virtual void bind(const FieldReader& /*field*/) {}
};

}  // namespace bobinix::report
