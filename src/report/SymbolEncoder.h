#pragma once

// Barcode and QR Code symbols as module matrices, encoded by zxing-cpp. No
// drawing here: the report layer and the receipt preview draw the modules.

#include <optional>
#include <string>
#include <string_view>

#include "report/ModuleMatrix.h"

namespace bobinix {

enum class QRErrorLevel { Low, Medium, Quartile, High };

// The QR Code of these bytes, put into the symbol as they are (no ECI
// header), surrounded by `quietZone` light modules. Raises Exception when the
// bytes do not fit in any symbol.
ModuleMatrix encodeQRCode(std::string_view bytes, QRErrorLevel level = QRErrorLevel::Low,
                          int quietZone = 1);

// How a fiscal document's Windows-1252 text becomes the bytes of its QR Code;
// the numbers are the documents' own encoding options.
enum class QRCodeEncoding {
  Latin1 = 3,   // the 8-bit characters as they are
  Utf8Bom = 4,  // UTF-8 after the byte-order mark EF BB BF
  Utf8 = 5,     // UTF-8
};
std::string qrCodeBytes(std::string_view text, QRCodeEncoding encoding);

enum class BarcodeType {
  Code128,          // the encoder picks the code sets
  Code128C,         // digits taken in pairs: only an even number of digits
  Interleaved2of5,  // an even number of digits; wide bars three modules wide
};

// One row of modules, without quiet zone; nothing when the text cannot be
// written in that symbology.
std::optional<ModuleMatrix> encodeBarcode(BarcodeType type, std::string_view text);

}  // namespace bobinix
