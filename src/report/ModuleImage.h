#pragma once

// Module matrices and 1-bit pictures, one pixel per module.

#include <QImage>

#include "report/ModuleMatrix.h"

namespace bobinix::report {

// Black dark modules on white, in a 1-bit image.
QImage imageFromModules(const ModuleMatrix& modules);
// Dark pixels (grey below half) as dark modules.
ModuleMatrix modulesFromImage(const QImage& image);
// A 1-bit picture: drawn module by module so that scaling keeps it sharp.
bool isBitmap(const QImage& image);

}  // namespace bobinix::report
