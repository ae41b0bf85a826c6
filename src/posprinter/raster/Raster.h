#pragma once

// A raster is a picture as printer dots: `height` rows of Ceil(width / 8)
// bytes, top row first, most significant bit = leftmost dot, 1 = printed.

#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

struct Raster {
  std::string bits;
  int width = 0;  // dots
  int height = 0;

  int bytesPerRow() const { return (width + 7) / 8; }
  bool empty() const { return bits.empty() || width <= 0 || height <= 0; }
};

// Lines of "0"/"1" characters ("1" = dot), one per row; the first line gives
// the width.
Raster RasterDeAscii(const std::vector<std::string>& linhas);

// Bands of 8 x alturaBytes dot rows, each written column by column (left to
// right), a column as alturaBytes bytes from the top, most significant bit
// topmost. alturaBytes 0, or more than the picture needs, gives one band for
// the whole picture. Rows beyond the picture are white.
std::vector<std::string> RasterEmColunas(const Raster& raster, int alturaBytes);

}  // namespace bobinix
