#pragma once

// A QR Code drawn as sharp squares, as large as fits the control, centred.

#include <string>

#include "report/Control.h"
#include "report/SymbolEncoder.h"

namespace bobinix::report {

class QRCodeBox : public Control {
 public:
  explicit QRCodeBox(QRectF at = {}, std::string content = {})
      : Control(at), bytes(std::move(content)) {}

  // What the symbol holds, byte for byte (see qrCodeBytes for fiscal texts).
  // Nothing is drawn while it is empty.
  std::string bytes;
  QRErrorLevel level = QRErrorLevel::Low;
  int quietZone = 1;  // light modules around the symbol

  void draw(std::vector<PageItem>& items, const QRectF& area) const override;
};

}  // namespace bobinix::report
