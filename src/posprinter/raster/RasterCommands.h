#pragma once

// Picture commands shared by the ESC/POS command sets.

#include <string>
#include <string_view>

#include "posprinter/raster/Raster.h"

namespace bobinix {

// ESC * 33 (24-dot double density) stripes: spacingBefore (the model's line
// spacing for 16), then per 24-row band 1B 2A 21, the column count (two
// bytes, little-endian), the band, 0A; then spacingAfter (the model's spacing
// of the driver's EspacoEntreLinhas). Empty for an empty raster.
std::string escAsteriskStripes(const Raster& raster, std::string_view spacingBefore,
                               std::string_view spacingAfter);

// FS q with one image, to be stored in the printer as logo 1 (the legacy
// store command). Any other number raises EPosPrinterException.
std::string fsQImage(const Raster& raster, int imageNumber);

}  // namespace bobinix
