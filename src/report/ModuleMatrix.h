#pragma once

// The modules of a barcode or QR symbol: a grid of dark and light cells, one
// cell per module, drawn later at whatever size the layout gives it.

#include <cstdint>
#include <vector>

namespace bobinix {

class ModuleMatrix {
 public:
  ModuleMatrix() = default;
  ModuleMatrix(int width, int height)
      : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, 0) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return cells_.empty(); }
  bool dark(int x, int y) const { return cells_[index(x, y)] != 0; }
  void setDark(int x, int y, bool dark = true) { cells_[index(x, y)] = dark ? 1 : 0; }

  bool operator==(const ModuleMatrix&) const = default;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> cells_;
};

}  // namespace bobinix
