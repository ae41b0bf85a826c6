/*
 * Draws the roll from top to bottom on a bitmap, with y_ as the next free row. Line, Picture, Cut
 * and Page first grow the bitmap with Reach, then draw at y_ and move it on. Feed moves y_ alone,
 * and the rows follow at the next Reach.
 */
#include "preview/RollImage.h"

#include <utility>

#include "preview/PageBuffer.h"
#include "preview/Painter.h"

namespace bobinix::preview {
namespace {

constexpr int kDash = 8;
constexpr int kDashGap = 6;

}  // namespace

void RollImage::Line(const PrintLine& line, int x, int height, int feed) {
  Reach(height);
  PaintLine(bitmap_, line, x, y_, height);
  y_ += feed;
}

void RollImage::Picture(const Bitmap& picture, int x, std::string_view) {
  Reach(picture.Height());
  bitmap_.Draw(picture, x, y_);
  y_ += picture.Height();
}

void RollImage::Cut(bool partial) {
  Reach(kCutHeight);
  const int width = bitmap_.Width();
  const int uncutStart = width / 2 - 2 * kDash;
  const int uncutEnd = width / 2 + 2 * kDash;
  for (int x = 0; x < width; x += kDash + kDashGap) {
    // At width 576 the middle runs from 272 to 304, so the dashes at 266, 280 and 294 are left
    // out.
    if (partial && x + kDash > uncutStart && x < uncutEnd) continue;
    bitmap_.Fill(x, y_ + kCutHeight / 2 - 1, kDash, 2, Dot::Mark);
  }
  y_ += kCutHeight;
}

void RollImage::Page(const PageBuffer& page) {
  Reach(page.Dots().Height());
  bitmap_.Draw(page.Dots(), 0, y_);
  y_ += page.Dots().Height();
}

Bitmap RollImage::TakeDots() {
  // Adds the rows of a feed that came after the last drawing.
  Reach(0);
  return std::exchange(bitmap_, Bitmap(bitmap_.Width(), 0));
}

}  // namespace bobinix::preview
