#pragma once

// The ESC/POS barcode builder shared by the Epson and Bematech sets.

#include <optional>
#include <string>
#include <string_view>

#include "posprinter/PosPrinterConfig.h"

namespace bobinix {

// GS k system byte (m) of a barcode tag; none for the tags the printers
// cannot draw (<std>, <code11>), which are printed as text. The three
// Code 128 tags share system 49.
std::optional<char> SistemaCodigoBarras(std::string_view tag);

// GS w (module width), GS h (height), GS H (text position), then
// GS k m n data. Zero settings take the printer's usual 2 and 50.
std::string ComandoCodigoBarras(const TBxECFConfigBarras& config, char sistema,
                                std::string_view dados);

}  // namespace bobinix
