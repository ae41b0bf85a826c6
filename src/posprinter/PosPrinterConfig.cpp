#include "posprinter/PosPrinterConfig.h"

#include <algorithm>

namespace bobinix {

// QR model 1 or 2, 1 to 16 dots per module, error correction L, M, Q or H.
void TBxConfigQRCode::SetTipo(int valor) {
  tipo_ = std::clamp(valor, 1, 2);
}
void TBxConfigQRCode::SetLarguraModulo(int valor) {
  larguraModulo_ = std::clamp(valor, 1, 16);
}
void TBxConfigQRCode::SetErrorLevel(int valor) {
  errorLevel_ = std::clamp(valor, 0, 3);
}

}  // namespace bobinix
