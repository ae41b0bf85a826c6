#include "dfe/ImagemFigura.h"

namespace bobinix {

QImage ImagemDaFigura(const Picture& figura) {
  if (!figura.monochromeBmp.empty()) {
    return QImage::fromData(reinterpret_cast<const uchar*>(figura.monochromeBmp.data()),
                            static_cast<int>(figura.monochromeBmp.size()), "BMP");
  }
  if (figura.rgb.empty()) return {};
  const QImage vista(figura.rgb.data(), figura.width, figura.height, figura.width * 3,
                     QImage::Format_RGB888);
  return vista.copy();  // the view does not own the pixels
}

}  // namespace bobinix
