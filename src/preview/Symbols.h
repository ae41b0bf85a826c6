#pragma once

// Barcodes and QR Codes as the printer draws them from the data of its
// commands: the modules come from zxing-cpp (SymbolModules.cpp). The Windows
// build has none (Debian ships no Windows zxing-cpp): there the preview
// draws a mark with the symbol's description in its place, and the text
// reads as elsewhere (SymbolModulesUnavailable.cpp).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bobinix::preview {

enum class Symbology { UpcA, UpcE, Ean13, Ean8, Code39, Itf, Codabar, Code93, Code128 };

std::string_view SymbologyName(Symbology symbology);

// Whether this build can draw the modules of a symbol.
bool SymbolsDrawable();

// Code 39 data may carry its start and stop characters; the symbol has them
// anyway.
std::string_view WithoutCode39Stars(std::string_view data);

// The bars, one entry a module (true = bar); nothing when the printer would
// refuse the data. `data` is text as the symbology takes it (Latin-1).
std::optional<std::vector<bool>> BarcodeModules(Symbology symbology, std::string_view data);

// What the printer writes under or over the bars: the data, with the check
// digit of the EAN and UPC codes when it was not sent.
std::string HumanReadable(Symbology symbology, std::string_view data);

// The text of Epson Code 128 data, whose code sets are chosen by "{A",
// "{B" and "{C" and whose set C bytes carry two digits each; nothing when
// the data does not start with a code set or is malformed.
std::optional<std::string> EpsonCode128Text(std::string_view data);

struct QrSymbol {
  int side = 0;               // modules
  std::vector<bool> modules;  // row by row, true = dark
};

// Error correction 0 to 3 (L, M, Q, H); nothing when the data does not fit.
std::optional<QrSymbol> QrCodeModules(std::string_view data, int errorLevel);

}  // namespace bobinix::preview
