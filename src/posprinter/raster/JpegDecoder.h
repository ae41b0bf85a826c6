#pragma once

#include <string_view>

#include "posprinter/raster/Picture.h"

namespace bobinix {

// A JPEG (baseline or progressive, colour or grey) as RGB pixels.
Picture decodeJpeg(std::string_view bytes);

}  // namespace bobinix
