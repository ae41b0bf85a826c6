/*
 * Cuts a row-by-row raster into horizontal bands whose bytes run down each column. Every output
 * bit is looked up through dotAt, which answers white for positions outside the data, so the loops
 * need no special case for a short last band.
 */
#include "posprinter/raster/ColumnSlices.h"

namespace bobinix {
namespace {

bool dotAt(const Raster& raster, int row, int column) {
  if (row >= raster.height) return false;
  const size_t index = static_cast<size_t>(row) * static_cast<size_t>(raster.bytesPerRow()) +
                       static_cast<size_t>(column / 8);
  // Guards against bits holding fewer bytes than width and height announce.
  if (index >= raster.bits.size()) return false;
  return (static_cast<unsigned char>(raster.bits[index]) & (0x80u >> (column % 8))) != 0;
}

}  // namespace

std::vector<std::string> columnSlices(const Raster& raster, int bytesPerColumn) {
  std::vector<std::string> slices;
  if (raster.height <= 0 || bytesPerColumn <= 0) return slices;
  const int columns = raster.bytesPerRow() * 8;
  const int rowsPerSlice = bytesPerColumn * 8;
  // With 30 rows and 3 bytes per column, the second band starts at row 24 and its last 18 rows are
  // white.
  for (int top = 0; top < raster.height; top += rowsPerSlice) {
    std::string slice;
    slice.reserve(static_cast<size_t>(columns) * static_cast<size_t>(bytesPerColumn));
    for (int column = 0; column < columns; ++column) {
      for (int byte = 0; byte < bytesPerColumn; ++byte) {
        unsigned char value = 0;
        for (int bit = 0; bit < 8; ++bit)
          if (dotAt(raster, top + byte * 8 + bit, column)) value |= 0x80u >> bit;
        slice += static_cast<char>(value);
      }
    }
    slices.push_back(std::move(slice));
  }
  return slices;
}

}  // namespace bobinix
