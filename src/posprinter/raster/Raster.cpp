/*
 * Builds rasters from text drawings and cuts rasters into column-ordered bands, leaving the
 * cutting itself to columnSlices.
 */
#include "posprinter/raster/Raster.h"

#include "posprinter/raster/ColumnSlices.h"

namespace bobinix {

Raster RasterDeAscii(const std::vector<std::string>& linhas) {
  Raster raster;
  if (linhas.empty()) return raster;
  raster.width = static_cast<int>(linhas.front().size());
  raster.height = static_cast<int>(linhas.size());
  const size_t bytesPerRow = static_cast<size_t>(raster.bytesPerRow());
  raster.bits.reserve(bytesPerRow * linhas.size());
  for (const std::string& linha : linhas) {
    for (size_t byte = 0; byte < bytesPerRow; ++byte) {
      unsigned char value = 0;
      for (size_t bit = 0; bit < 8; ++bit) {
        const size_t column = byte * 8 + bit;
        // Columns past the end of a shorter line stay white, and so do the padding bits when a row
        // ends inside a byte.
        if (column < linha.size() && linha[column] == '1') value |= 0x80u >> bit;
      }
      raster.bits += static_cast<char>(value);
    }
  }
  return raster;
}

std::vector<std::string> RasterEmColunas(const Raster& raster, int alturaBytes) {
  // One band for the whole picture, rounded up: 30 rows need (30 + 7) / 8 = 4 bytes per column.
  if (alturaBytes <= 0 || alturaBytes > raster.height) alturaBytes = (raster.height + 7) / 8;
  return columnSlices(raster, alturaBytes);
}

}  // namespace bobinix
