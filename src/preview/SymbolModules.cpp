/*
 * Turns barcode and QR Code data into dark and light modules through zxing-cpp, without a margin
 * around them. Both encoders widen the bytes to text, ask for one matrix cell a module and copy
 * the matrix out. Empty data and exceptions derived from std::exception come back as nullopt.
 */
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

#include "preview/Symbols.h"

namespace bobinix::preview {
namespace {

std::wstring Latin1(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  // Without the step through unsigned char, a signed char such as 0xE7 would be sign-extended to a
  // wrong character.
  for (const char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return text;
}

ZXing::BarcodeFormat FormatOf(Symbology symbology) {
  using ZXing::BarcodeFormat;
  switch (symbology) {
    case Symbology::UpcA:
      return BarcodeFormat::UPCA;
    case Symbology::UpcE:
      return BarcodeFormat::UPCE;
    case Symbology::Ean13:
      return BarcodeFormat::EAN13;
    case Symbology::Ean8:
      return BarcodeFormat::EAN8;
    case Symbology::Code39:
      return BarcodeFormat::Code39;
    case Symbology::Itf:
      return BarcodeFormat::ITF;
    case Symbology::Codabar:
      return BarcodeFormat::Codabar;
    case Symbology::Code93:
      return BarcodeFormat::Code93;
    case Symbology::Code128:
      return BarcodeFormat::Code128;
  }
  // Serves only a value outside the enumerators; with no default above, a compiler can warn of a
  // symbology without a case.
  return BarcodeFormat::Code128;
}

}  // namespace

bool SymbolsDrawable() {
  return true;
}

std::optional<std::vector<bool>> BarcodeModules(Symbology symbology, std::string_view data) {
  if (symbology == Symbology::Code39) data = WithoutCode39Stars(data);
  // Tested after the stars are gone, so Code 39 data of "**" counts as empty too.
  if (data.empty()) return std::nullopt;
  try {
    // Width 0 lets the symbol take its natural width, and height 1 gives the single row read
    // below.
    const ZXing::BitMatrix matrix =
        ZXing::MultiFormatWriter(FormatOf(symbology)).setMargin(0).encode(Latin1(data), 0, 1);
    std::vector<bool> modules(static_cast<std::size_t>(matrix.width()));
    for (int x = 0; x < matrix.width(); ++x)
      modules[static_cast<std::size_t>(x)] = matrix.get(x, 0);
    return modules;
  } catch (const std::exception&) {
    return std::nullopt;  // characters or lengths the symbology has no place for
  }
}

// Levels 0, 1, 2 and 3 reach the library as 1, 3, 5 and 7.
std::optional<QrSymbol> QrCodeModules(std::string_view data, int errorLevel) {
  if (data.empty()) return std::nullopt;
  try {
    // zxing numbers the levels 1-2 (L) to 7-8 (H).
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(0)
                                        .setEccLevel(errorLevel * 2 + 1)
                                        .encode(Latin1(data), 0, 0);
    QrSymbol symbol{matrix.width(), std::vector<bool>(static_cast<std::size_t>(matrix.width()) *
                                                      static_cast<std::size_t>(matrix.width()))};
    for (int y = 0; y < symbol.side; ++y) {
      for (int x = 0; x < symbol.side; ++x) {
        // With a side of 21, the module at x = 2, y = 1 has index 1 * 21 + 2 = 23.
        symbol.modules[static_cast<std::size_t>(y * symbol.side + x)] = matrix.get(x, y);
      }
    }
    return symbol;
  } catch (const std::exception&) {
    return std::nullopt;  // more data than a symbol holds
  }
}

}  // namespace bobinix::preview
