#include "posprinter/raster/RasterCommands.h"

#include "base/Ansi.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/raster/ColumnSlices.h"
#include "posprinter/raster/ImageException.h"

namespace bobinix {
namespace {

constexpr int kStripeBytes = 3;  // ESC * 33 prints 24 dot rows per stripe

// Two bytes, low first, as the commands take their sizes; a size beyond them
// would shift every following byte of the job.
std::string twoBytes(int value) {
  if (value < 0 || value > 0xFFFF) throw EBxImage(ansi("Imagem muito grande para a impressora"));
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

}  // namespace

std::string escAsteriskStripes(const Raster& raster, std::string_view spacingBefore,
                               std::string_view spacingAfter) {
  if (raster.empty()) return {};
  const std::string columns = twoBytes(raster.bytesPerRow() * 8);
  std::string bytes(spacingBefore);
  for (const std::string& stripe : columnSlices(raster, kStripeBytes))
    bytes += "\x1B\x2A\x21" + columns + stripe + "\x0A";
  bytes += spacingAfter;
  return bytes;
}

std::string fsQImage(const Raster& raster, int imageNumber) {
  if (imageNumber != 1)
    throw EPosPrinterException(
        ansi("BxPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\""));
  if (raster.empty()) return {};
  // FS q counts the width in units of 8 dots and the height in bytes. The
  // width is declared as the picture's width in dots, as printers storing
  // logos this way have always received it: the picture sits at the left of
  // an image eight times as wide, white to the right.
  const int heightBytes = (raster.height + 7) / 8;
  std::string data = columnSlices(raster, heightBytes).front();
  data.resize(static_cast<size_t>(heightBytes) * 8 * static_cast<size_t>(raster.width), '\0');
  return "\x1C\x71\x01" + twoBytes(raster.width) + twoBytes(heightBytes) + data;
}

}  // namespace bobinix
