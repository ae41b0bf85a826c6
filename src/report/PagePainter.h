#pragma once

// Draws a prepared page with a QPainter whose units are report pixels.

#include <QPagedPaintDevice>
#include <QPainter>

#include "report/PreparedReport.h"

namespace bobinix::report {

void paintPage(QPainter& painter, const PreparedPage& page);

// The painter's scale from report pixels to a device of this resolution.
void scaleToDevice(QPainter& painter, double deviceDpi);

// Every page on a PDF writer or printer, each at its own size; the painter
// is active on the device, its first page already of the first page's size.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const PreparedReport& report);

}  // namespace bobinix::report
