#pragma once

// The older stored-image commands (FS p to print, FS q to store), which
// number the images instead of keying them.

#include <cstdint>
#include <string>

#include "posprinter/PosPrinterConfig.h"

namespace bobinix {

// KeyCode1 is the image number; the characters "0" to "9" stand for their
// digit.
int NumeroImagemLegado(uint8_t keyCode1);

// FS p n m, m doubling width and/or height from the logo's factors.
std::string ComandoImprimirLogoLegado(int numero, const TBxConfigLogo& config);

}  // namespace bobinix
