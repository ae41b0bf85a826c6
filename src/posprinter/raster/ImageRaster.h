#pragma once

#include "posprinter/raster/Picture.h"
#include "posprinter/raster/Raster.h"

namespace bobinix {

// A 1-bit BMP goes through RasterDeBMP (inverting). Any other picture keeps
// its size and each pixel becomes a dot by its luminosity
// Trunc(0.3 R + 0.59 G + 0.11 B): with `inverter`, printed when not above the
// threshold (dark dots); without, when above it. The <bmp> tag uses
// inversion and threshold 127.
Raster RasterDeImagem(const Picture& picture, bool inverter, int limiarLuminosidade);

}  // namespace bobinix
