#pragma once

// A picture: a logo, a QR code drawn into an image. One picture pixel is one
// report pixel unless scaled. 1-bit pictures are drawn as sharp squares, so a
// QR code scaled to its box does not blur.

#include <QImage>

#include "report/Control.h"

namespace bobinix::report {

class ImageBox : public Control {
 public:
  explicit ImageBox(QRectF at = {}, QImage image = {}) : Control(at), picture(std::move(image)) {}

  QImage picture;
  bool stretch = false;       // scaled to the box
  bool proportional = false;  // keeping its proportions; also shrinks one bigger than the box
  bool center = false;
  bool autoSize = false;  // the box takes the picture's size

  QRectF naturalBounds() const override;
  void draw(std::vector<PageItem>& items, const QRectF& area) const override;
};

}  // namespace bobinix::report
