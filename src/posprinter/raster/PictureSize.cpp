/*
 * Holds the size limits shared by the picture decoders.
 */
#include "posprinter/raster/PictureSize.h"

#include <cstdint>
#include <string>

#include "base/Ansi.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/Picture.h"

namespace bobinix {

bool pictureSizeAllowed(int64_t width, int64_t height) {
  // Zero and negative sizes pass here; checkPictureSize refuses them itself. 16384 x 1024 is just
  // within the pixel limit, 16384 x 1025 is not.
  return width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

void checkPictureSize(int64_t width, int64_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) throw EBxImage(ansi("Dimensões da imagem inválidas: ") + size);
  if (!pictureSizeAllowed(width, height))
    throw EBxImage(ansi("Imagem muito grande: ") + size + ansi(" pontos"));
}

}  // namespace bobinix
