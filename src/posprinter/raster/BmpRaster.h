#pragma once

#include <string_view>

#include "posprinter/raster/Raster.h"

namespace bobinix {

// A monochrome Windows BMP (the bytes of the file) as a raster. With
// `inverter` palette index 0 (black) becomes a printed dot; then, when the
// width is not a multiple of 8, the last byte of each row is sent white.
// The returned width is rounded up to whole bytes.
// EBxImage: "Imagem não é BMP Monocromática", "Altura do Bitmap [n] inválida",
// and a header that does not fit the data.
Raster RasterDeBMP(std::string_view bmp, bool inverter = true);

}  // namespace bobinix
