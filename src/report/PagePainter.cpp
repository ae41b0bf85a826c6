#include "report/PagePainter.h"

#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "report/PageSize.h"

namespace bobinix::report {
namespace {

constexpr double kReportDpi = 96;

// A linear symbol's data is in the widths of its bars: every module takes
// the same whole number of device pixels (at least one), centred where it
// was laid out. Rounded edge by edge instead, a module of 2.1 pixels prints
// as 2 or 3 and readers misread the symbol.
QRectF linearSymbolOnDevicePixels(const QPainter& painter, const ModulesItem& item) {
  const QTransform& toDevice = painter.deviceTransform();
  const QRectF device = toDevice.mapRect(item.rect);
  const int modules = item.modules.width();
  const double width = std::max(1.0, std::floor(device.width() / modules)) * modules;
  const QRectF snapped(std::round(device.center().x() - width / 2), device.top(), width,
                       device.height());
  return toDevice.inverted().mapRect(snapped);
}

// Runs of dark modules along each row become one rectangle each. Without
// antialiasing every edge falls on a whole device pixel: sharp bars.
void paintModules(QPainter& painter, const ModulesItem& item) {
  const ModuleMatrix& modules = item.modules;
  if (modules.empty()) return;
  const QRectF rect = modules.height() == 1 ? linearSymbolOnDevicePixels(painter, item) : item.rect;
  const double moduleWidth = rect.width() / modules.width();
  const double moduleHeight = rect.height() / modules.height();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int y = 0; y < modules.height(); ++y) {
    for (int x = 0; x < modules.width();) {
      if (!modules.dark(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < modules.width() && modules.dark(x, y)) ++x;
      painter.fillRect(QRectF(rect.left() + start * moduleWidth, rect.top() + y * moduleHeight,
                              (x - start) * moduleWidth, moduleHeight),
                       item.color);
    }
  }
}

struct ItemPainter {
  QPainter& painter;

  void operator()(const TextItem& item) const {
    painter.save();
    if (item.clip) painter.setClipRect(item.box, Qt::IntersectClip);
    painter.setFont(toQFont(item.font, item.wordSpacing));
    painter.setPen(item.font.color);
    painter.drawText(item.origin, item.text);
    painter.restore();
  }
  void operator()(const LineItem& item) const {
    painter.setPen(
        QPen(item.color, item.width, item.dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(item.from, item.to);
  }
  void operator()(const FillItem& item) const { painter.fillRect(item.rect, item.color); }
  void operator()(const FrameItem& item) const {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(item.rect.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  void operator()(const PictureItem& item) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(item.rect, item.image);
  }
  void operator()(const ModulesItem& item) const { paintModules(painter, item); }
};

}  // namespace

void paintPage(QPainter& painter, const PreparedPage& page) {
  for (const PreparedBand& band : page.bands)
    for (const PageItem& item : band.items) {
      painter.save();
      std::visit(ItemPainter{painter}, item);
      painter.restore();
    }
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const PreparedReport& report) {
  scaleToDevice(painter, device.logicalDpiX());
  for (size_t i = 0; i < report.pages.size(); ++i) {
    if (i > 0) {
      // Printers take no new size while printing; the pages of a sheet
      // report all have the same one.
      const PreparedPage& previous = report.pages[i - 1];
      if (previous.widthMm != report.pages[i].widthMm ||
          previous.heightMm != report.pages[i].heightMm)
        device.setPageSize(pageSizeOf(report.pages[i]));
      device.newPage();
    }
    paintPage(painter, report.pages[i]);
  }
}

void scaleToDevice(QPainter& painter, double deviceDpi) {
  painter.scale(deviceDpi / kReportDpi, deviceDpi / kReportDpi);
}

}  // namespace bobinix::report
