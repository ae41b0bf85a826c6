/*
 * Converts both ways between module grids and images, pixel for pixel, without scaling.
 */
#include "report/ModuleImage.h"

namespace bobinix::report {
namespace {

constexpr int kWhite = 0;
constexpr int kBlack = 1;

}  // namespace

QImage imageFromModules(const ModuleMatrix& modules) {
  QImage image(modules.width(), modules.height(), QImage::Format_Mono);
  // In a 1-bit image setPixel takes an index into this table, so the order must match kWhite and
  // kBlack.
  image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < modules.height(); ++y)
    for (int x = 0; x < modules.width(); ++x)
      image.setPixel(x, y, modules.dark(x, y) ? kBlack : kWhite);
  return image;
}

ModuleMatrix modulesFromImage(const QImage& image) {
  ModuleMatrix modules(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Pixels less than half opaque count as light whatever their colour, so a transparent
      // background does not turn dark.
      modules.setDark(x, y, qAlpha(pixel) >= 128 && qGray(pixel) < 128);
    }
  return modules;
}

bool isBitmap(const QImage& image) {
  return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
}

}  // namespace bobinix::report
