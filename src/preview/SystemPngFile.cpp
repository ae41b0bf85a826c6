// The preview's PNG through the system's imaging component (Windows).

#include <algorithm>

#include "platform/ImageCodec.h"
#include "preview/PngFile.h"

namespace bobinix::preview {

std::string EncodePng(const Bitmap& bitmap) {
  const int width = std::max(bitmap.Width(), 1);
  const int height = std::max(bitmap.Height(), 1);
  // Dots are palette indexes: paper white, ink black, marks blue.
  std::vector<uint8_t> indices(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Dot* dots = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x)
      indices[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          static_cast<uint8_t>(dots[x]);
  }
  return platform::encodePalettePng(width, height, indices, {0xFFFFFF, 0x000000, 0x1E64C8});
}

}  // namespace bobinix::preview
