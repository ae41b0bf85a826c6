#pragma once

// QR Codes of the fiscal documents as pictures for their image controls.

#include <QImage>
#include <string_view>

#include "report/SymbolEncoder.h"

namespace bobinix::report {

// The QR Code of a Windows-1252 text, its bytes chosen by the document's
// encoding option, in error correction level L: a 1-bit picture of one pixel
// per module with a quiet zone of one module. An ImageBox scales it without
// blurring. Raises Exception when the text does not fit in a QR Code.
QImage DesenhaQRCode(std::string_view text, QRCodeEncoding encoding);

}  // namespace bobinix::report
