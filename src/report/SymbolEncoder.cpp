#include "report/SymbolEncoder.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <stdexcept>

#include "base/Ansi.h"
#include "base/Errors.h"

namespace bobinix {
namespace {

// zxing takes wide characters and writes them as ISO-8859-1, its default:
// each becomes the byte of the same value, so any bytes go in unchanged.
std::wstring bytesAsLatin1(std::string_view bytes) {
  std::wstring wide;
  wide.reserve(bytes.size());
  for (const char c : bytes) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return wide;
}

// zxing's 0-8 scale: 0-2 is L, 3-4 M, 5-6 Q, 7-8 H.
int zxingEccLevel(QRErrorLevel level) {
  switch (level) {
    case QRErrorLevel::Low:
      return 1;
    case QRErrorLevel::Medium:
      return 4;
    case QRErrorLevel::Quartile:
      return 6;
    case QRErrorLevel::High:
      return 8;
  }
  return 1;
}

ModuleMatrix toModules(const ZXing::BitMatrix& bits) {
  ModuleMatrix modules(bits.width(), bits.height());
  for (int y = 0; y < bits.height(); ++y)
    for (int x = 0; x < bits.width(); ++x) modules.setDark(x, y, bits.get(x, y));
  return modules;
}

bool evenDigits(std::string_view text) {
  return !text.empty() && text.size() % 2 == 0 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

ModuleMatrix encodeQRCode(std::string_view bytes, QRErrorLevel level, int quietZone) {
  ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
  // No encoding named: naming even ISO-8859-1 would add its ECI header.
  writer.setEccLevel(zxingEccLevel(level)).setMargin(quietZone);
  try {
    // Width and height 0: one matrix cell per module.
    return toModules(writer.encode(bytesAsLatin1(bytes), 0, 0));
  } catch (const std::exception& e) {
    throw Exception(ansi("Não foi possível gerar o QR Code: ") + e.what());
  }
}

std::string qrCodeBytes(std::string_view text, QRCodeEncoding encoding) {
  switch (encoding) {
    case QRCodeEncoding::Latin1:
      return std::string(text);
    case QRCodeEncoding::Utf8Bom:
      return "\xEF\xBB\xBF" + ansiToUtf8(text);
    case QRCodeEncoding::Utf8:
      return ansiToUtf8(text);
  }
  return std::string(text);
}

std::optional<ModuleMatrix> encodeBarcode(BarcodeType type, std::string_view text) {
  if (type != BarcodeType::Code128 && !evenDigits(text)) return std::nullopt;
  // A text of digit pairs is written in code set C from start to end.
  const auto format = type == BarcodeType::Interleaved2of5 ? ZXing::BarcodeFormat::ITF
                                                           : ZXing::BarcodeFormat::Code128;
  ZXing::MultiFormatWriter writer(format);
  writer.setMargin(0);
  try {
    return toModules(writer.encode(bytesAsLatin1(text), 0, 1));
  } catch (const std::exception&) {
    return std::nullopt;  // characters the symbology has no code for
  }
}

}  // namespace bobinix
