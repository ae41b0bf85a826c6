/*
 * Turns the logo settings into an image number and a print command.
 */
#include "posprinter/epson/EscPosLogoLegado.h"

#include "posprinter/LittleEndian.h"

namespace bobinix {

int NumeroImagemLegado(uint8_t keyCode1) {
  return keyCode1 >= '0' && keyCode1 <= '9' ? keyCode1 - '0' : keyCode1;
}

std::string ComandoImprimirLogoLegado(int numero, const TBxConfigLogo& config) {
  // Factors above 1 all mean double: X 3 with Y 1 gives 1, and both above 1 give 3.
  const int modo = (config.FatorY > 1 ? 2 : 0) + (config.FatorX > 1 ? 1 : 0);
  std::string comando = "\x1C\x70";
  comando += Byte(static_cast<uint32_t>(numero));
  comando += Byte(static_cast<uint32_t>(modo));
  return comando;
}

}  // namespace bobinix
