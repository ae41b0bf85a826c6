/*
 * Works out the picture's size and place in its area, then emits 1-bit pictures as modules and
 * others as images.
 */
#include "report/ImageBox.h"

#include "report/ModuleImage.h"

namespace bobinix::report {

QRectF ImageBox::naturalBounds() const {
  if (!autoSize || picture.isNull()) return bounds;
  return QRectF(bounds.topLeft(), QSizeF(picture.size()));
}

void ImageBox::draw(std::vector<PageItem>& items, const QRectF& area) const {
  if (picture.isNull()) return;
  QSizeF size(picture.size());
  if (!autoSize) {
    // A proportional picture of 200 by 100 in an area of 100 by 100 becomes 100 by 50; a smaller
    // one grows only with stretch.
    const bool tooBig = size.width() > area.width() || size.height() > area.height();
    if (stretch && !proportional)
      size = area.size();
    else if (stretch || (proportional && tooBig))
      size = size.scaled(area.size(), Qt::KeepAspectRatio);
  }
  QRectF place(area.topLeft(), size);
  if (center) place.moveCenter(area.center());
  if (isBitmap(picture))
    items.push_back(ModulesItem{place, modulesFromImage(picture)});
  else
    items.push_back(PictureItem{place, picture});
}

}  // namespace bobinix::report
