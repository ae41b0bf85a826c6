#pragma once

#include <string_view>

#include "posprinter/raster/Picture.h"

namespace bobinix {

// Uncompressed Windows BMP of 1, 4, 8, 16, 24 or 32 bits per pixel (palette,
// RGB or bit fields), stored bottom-up or top-down, as RGB pixels.
// EBxImage for other kinds and for a header that does not match the data.
Picture decodeBmp(std::string_view bytes);

}  // namespace bobinix
