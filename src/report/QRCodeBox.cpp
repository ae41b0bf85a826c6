/*
 * Adds the QR Code to the page items as modules, leaving the painting to the output.
 */
#include "report/QRCodeBox.h"

#include <algorithm>

namespace bobinix::report {

void QRCodeBox::draw(std::vector<PageItem>& items, const QRectF& area) const {
  if (bytes.empty()) return;
  // An area 100 wide and 60 high gives a square of 60, starting 20 from the left.
  const double side = std::min(area.width(), area.height());
  QRectF square(0, 0, side, side);
  square.moveCenter(area.center());
  items.push_back(ModulesItem{square, encodeQRCode(bytes, level, quietZone)});
}

}  // namespace bobinix::report
