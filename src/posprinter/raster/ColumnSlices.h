#pragma once

#include <string>
#include <vector>

#include "posprinter/raster/Raster.h"

namespace bobinix {

// The raster cut into bands of exactly 8 x bytesPerColumn rows, each written
// column by column; rows past the picture are white. Printer commands that
// fix the band height (ESC * 33 takes 3 bytes a column) use this directly.
std::vector<std::string> columnSlices(const Raster& raster, int bytesPerColumn);

}  // namespace bobinix
