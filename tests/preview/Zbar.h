#pragma once

// Reads back the barcodes and QR Codes of a preview with zbarimg, as a phone
// or a scanner would read the printed receipt.

#include <string>
#include <vector>

#include "preview/Bitmap.h"

namespace bobinix::test {

// "QR-Code:...", "CODE-128:..." and so on, one entry a symbol found.
std::vector<std::string> ReadSymbols(const preview::Bitmap& image);

// Why a test of drawn symbols cannot run: the build draws none (Windows).
inline constexpr const char* kNoSymbolsDrawn =
    "esta versão não desenha códigos de barras nem QR Codes: não há zxing-cpp para Windows "
    "(o Debian não o traz para o mingw-w64), e a visualização marca o lugar de cada um";

}  // namespace bobinix::test
