/*
 * Keeps a grid of dots row after row in one vector, with drawing clipped to its edges. Receipts
 * can lengthen through GrowTo, while the width stays as constructed.
 */
#include "preview/Bitmap.h"

#include <algorithm>

namespace bobinix::preview {

// Negative sizes become 0. The dot count uses the clamped members, which therefore have to be
// declared before dots_.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      dots_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Dot::Paper) {}

void Bitmap::Set(int x, int y, Dot dot) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  dots_[static_cast<std::size_t>(y) * Stride() + static_cast<std::size_t>(x)] = dot;
}

void Bitmap::Fill(int x, int y, int width, int height, Dot dot) {
  const int left = std::max(x, 0);
  const int right = std::min(x + width, width_);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + height, height_);
  for (int row = top; row < bottom; ++row) {
    const auto start =
        dots_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * Stride());
    // A rectangle left of the bitmap, such as x = -5 with width 3, gives right = -2; the max turns
    // that into an empty range instead of a reversed one.
    std::fill(start + left, start + std::max(left, right), dot);
  }
}

void Bitmap::Draw(const Bitmap& picture, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + picture.width_, width_);
  const int top = std::max(y, 0);
  const int bottom = std::min(y + picture.height_, height_);
  if (left >= right) return;  // a picture without width, or beside this one
  for (int row = top; row < bottom; ++row) {
    // With y = -2, row 0 here takes row 2 of the picture.
    const Dot* source = picture.Row(row - y);
    for (int column = left; column < right; ++column) {
      const Dot dot = source[column - x];
      if (dot != Dot::Paper) Set(column, row, dot);
    }
  }
}

void Bitmap::GrowTo(int height) {
  if (height <= height_) return;
  height_ = height;
  // As the width is unchanged, existing dots keep their places and the new paper rows follow them.
  dots_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Dot::Paper);
}

}  // namespace bobinix::preview
