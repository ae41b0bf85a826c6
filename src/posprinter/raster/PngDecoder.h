#pragma once

#include <string_view>

#include "posprinter/raster/Picture.h"

namespace bobinix {

// Any PNG as RGB pixels; transparent parts are laid on white, like the paper.
Picture decodePng(std::string_view bytes);

}  // namespace bobinix
