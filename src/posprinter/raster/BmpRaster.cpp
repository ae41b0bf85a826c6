/*
 * Copies the bits of a bottom-up monochrome BMP into a top-first raster without going through
 * colours. The header is validated against the data first, then each row is cut to its used bytes
 * and, on request, inverted.
 */
#include "posprinter/raster/BmpRaster.h"

#include <cstdint>

#include "base/Ansi.h"
#include "posprinter/raster/BmpHeader.h"
#include "posprinter/raster/ImageException.h"
#include "posprinter/raster/PictureSize.h"

namespace bobinix {

Raster RasterDeBMP(std::string_view bmp, bool inverter) {
  if (!looksLikeBmp(bmp) || readLe16(bmp, 26) != 1 || readLe16(bmp, 28) != 1)
    throw EBxImage(ansi("Imagem não é BMP Monocromática"));
  const BmpHeader header = readBmpHeader(bmp);
  if (header.height <= 0)
    throw EBxImage(ansi("Altura do Bitmap [") + std::to_string(header.height) + ansi("] inválida"));
  checkPictureSize(header.width, header.height);

  const auto height = static_cast<uint64_t>(header.height);
  const uint64_t bytes = (static_cast<uint64_t>(header.width) + 7) / 8;
  // A missing image size is replaced by what follows the data offset; 0 is left when nothing does,
  // and the stride check below then refuses the file.
  const uint64_t imageSize = header.imageSize != 0            ? header.imageSize
                             : bmp.size() > header.dataOffset ? bmp.size() - header.dataOffset
                                                              : 0;
  // The row length comes from the image size, not the width: 12 bytes over 3 rows give 4, of which
  // a 10-dot picture uses 2.
  const uint64_t stride = (imageSize * 8 / height + 7) / 8;
  // A header that does not match its data would make us read past the file
  // or print rows that overlap.
  if (stride < bytes || header.dataOffset + (height - 1) * stride + bytes > bmp.size())
    throw EBxImage(ansi("Dados do Bitmap incompletos ou inválidos"));

  const bool clearLastByte = inverter && header.width % 8 != 0;
  Raster raster;
  raster.width = static_cast<int>(bytes * 8);
  raster.height = header.height;
  raster.bits.reserve(bytes * height);
  // Counts down so that the last stored row, the top of the picture, is appended first.
  for (uint64_t row = height; row-- > 0;) {
    std::string line(bmp.substr(header.dataOffset + row * stride, bytes));
    if (inverter) {
      for (char& byte : line) byte = static_cast<char>(~byte);
      if (clearLastByte) line.back() = 0;
    }
    raster.bits += line;
  }
  return raster;
}

}  // namespace bobinix
