#include "preview/RasterImages.h"

#include <algorithm>
#include <cstddef>

namespace bobinix::preview {
namespace {

// No receipt picture is longer; a declared height beyond it is cut.
constexpr int kMaximumHeight = 8192;

bool BitSet(std::string_view bits, std::size_t byte, int bit) {
  return byte < bits.size() && (static_cast<unsigned char>(bits[byte]) & (0x80 >> bit)) != 0;
}

// The dots of a picture whose bit (x, y) `dotAt` tells, each printed as a
// block of the scale, cut to the width it may take.
template <class DotAt>
Bitmap ScaledImage(int width, int height, Scale scale, int maximumWidth, DotAt dotAt) {
  Bitmap image(std::min(width * scale.x, maximumWidth), std::min(height * scale.y, kMaximumHeight));
  for (int y = 0; y * scale.y < image.Height(); ++y) {
    for (int x = 0; x * scale.x < image.Width(); ++x) {
      if (dotAt(x, y)) image.Fill(x * scale.x, y * scale.y, scale.x, scale.y, Dot::Ink);
    }
  }
  return image;
}

}  // namespace

Bitmap RowImage(std::string_view bits, int bytesPerRow, int rows, int widthDots, Scale scale,
                int maximumWidth) {
  if (bytesPerRow <= 0) return {};
  // Rows past the data stay white: no more of them than the data could fill.
  const auto stride = static_cast<std::size_t>(bytesPerRow);
  const int rowsSent =
      static_cast<int>(std::min(static_cast<std::size_t>(rows), bits.size() / stride + 1));
  return ScaledImage(widthDots, rowsSent, scale, maximumWidth, [&](int x, int y) {
    return BitSet(bits, static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 8),
                  x % 8);
  });
}

Bitmap ColumnImage(std::string_view bits, int columns, int bytesPerColumn, Scale scale,
                   int maximumWidth) {
  const auto stride = static_cast<std::size_t>(std::max(bytesPerColumn, 1));
  const int columnsSent =
      static_cast<int>(std::min(static_cast<std::size_t>(columns), bits.size() / stride + 1));
  return ScaledImage(columnsSent, 8 * bytesPerColumn, scale, maximumWidth, [&](int x, int y) {
    return BitSet(bits, static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y / 8),
                  y % 8);
  });
}

}  // namespace bobinix::preview
