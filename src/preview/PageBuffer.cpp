#include "preview/PageBuffer.h"

#include <algorithm>

#include "base/Ansi.h"
#include "preview/LineText.h"
#include "preview/Painter.h"

namespace bobinix::preview {

void PageBuffer::SetArea(int x, int y, int width, int height) {
  area_ = {x, y, width, height};
  cursor_ = y;
  areaHasText_ = false;
  bitmap_.GrowTo(y + height);
}

std::vector<std::string>& PageBuffer::Text() {
  if (!areaHasText_) texts_.emplace_back();
  areaHasText_ = true;
  return texts_.back();
}

// What does not fit in the area is not printed, as on the printer.
void PageBuffer::Line(const PrintLine& line, int x, int height, int feed) {
  if (Fits(height)) {
    Reach(height);
    PaintLine(bitmap_, line, area_.x + x, cursor_, height);
    Text().push_back(LineText(line, x));
  }
  cursor_ += feed;
}

// Pictures stand on the print position, as characters do on their baseline:
// lines fed before a logo lower it; at the top of an area it hangs from the
// top.
void PageBuffer::Picture(const Bitmap& picture, int x, std::string_view description) {
  const int bottom = std::max(cursor_, area_.y + picture.Height());
  cursor_ = bottom - picture.Height();
  if (Fits(picture.Height())) {
    Reach(picture.Height());
    bitmap_.Draw(picture, area_.x + x, cursor_);
    Text().push_back("[" + ansiToUtf8(description) + "]");
  }
  cursor_ = bottom;
}

}  // namespace bobinix::preview
