#pragma once

// A picture of paper: one byte per dot, paper, ink, or the colour of the
// preview's own marks (things the printer does that leave no ink).

#include <cstdint>
#include <vector>

namespace bobinix::preview {

enum class Dot : uint8_t { Paper = 0, Ink = 1, Mark = 2 };

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  Dot At(int x, int y) const {
    return dots_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
  }
  const Dot* Row(int y) const { return dots_.data() + static_cast<std::size_t>(y) * Stride(); }

  // Dots outside the bitmap are left out.
  void Set(int x, int y, Dot dot);
  void Fill(int x, int y, int width, int height, Dot dot);
  // Every dot of `picture` that is not paper, with its top left at (x, y).
  void Draw(const Bitmap& picture, int x, int y);
  // More paper at the bottom.
  void GrowTo(int height);

 private:
  std::size_t Stride() const { return static_cast<std::size_t>(width_); }

  int width_ = 0;
  int height_ = 0;
  std::vector<Dot> dots_;
};

}  // namespace bobinix::preview
