/*
 * Chains the choice of bytes, the encoding and the conversion of modules to an image.
 */
#include "report/QRCodeImage.h"

#include "report/ModuleImage.h"

namespace bobinix::report {

QImage DesenhaQRCode(std::string_view text, QRCodeEncoding encoding) {
  return imageFromModules(encodeQRCode(qrCodeBytes(text, encoding), QRErrorLevel::Low, 1));
}

}  // namespace bobinix::report
