#pragma once

// Logos loaded by the picture readers (PNG, JPEG, BMP) as the reports draw
// them.

#include <QImage>

#include "posprinter/raster/Picture.h"

namespace bobinix {

// A null image for an empty picture; a 1-bit BMP keeps its two colours.
QImage ImagemDaFigura(const Picture& figura);

}  // namespace bobinix
