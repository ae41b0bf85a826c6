/*
 * Adds up the page heights, takes the widest page, and paints the pages downwards into one image
 * through a single scaled painter.
 */
#include "report/ImageExport.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "report/Geometry.h"
#include "report/PagePainter.h"
#include "report/SaveFile.h"

namespace bobinix::report {
namespace {

constexpr double kMmPerInch = 25.4;

// 80 mm at 203 dpi gives 639.4, so 639 pixels.
int devicePixels(double mm, double dpi) {
  return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

}  // namespace

QImage renderImage(const PreparedReport& report, double dpi) {
  double widthMm = 0;
  double heightMm = 0;
  for (const PreparedPage& page : report.pages) {
    widthMm = std::max(widthMm, page.widthMm);
    heightMm += page.heightMm;
  }
  // A report without pages still gives an image of 1 by 1, as a QImage with no size cannot be
  // painted on.
  QImage image(std::max(1, devicePixels(widthMm, dpi)), std::max(1, devicePixels(heightMm, dpi)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dotsPerMeter = static_cast<int>(std::lround(dpi * 1000 / kMmPerInch));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  scaleToDevice(painter, dpi);
  for (const PreparedPage& page : report.pages) {
    paintPage(painter, page);
    // Moves the origin below this page, in report pixels because the painter is already scaled.
    painter.translate(0, mmToPx(page.heightMm));
  }
  painter.end();
  return image;
}

void savePng(const PreparedReport& report, const std::filesystem::path& file, double dpi) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  renderImage(report, dpi).save(&buffer, "PNG");
  saveBytes(file, bytes);
}

}  // namespace bobinix::report
