// The Windows build has no symbol encoder: no modules for any data.

#include "preview/Symbols.h"

namespace bobinix::preview {

bool SymbolsDrawable() {
  return false;
}

std::optional<std::vector<bool>> BarcodeModules(Symbology, std::string_view) {
  return std::nullopt;
}

std::optional<QrSymbol> QrCodeModules(std::string_view, int) {
  return std::nullopt;
}

}  // namespace bobinix::preview
