/*
 * Renders a prepared report into PDF bytes in memory and hands the complete array to saveBytes, so
 * the output file is opened only after rendering has returned.
 */
#include "report/PdfExport.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "report/PagePainter.h"
#include "report/PageSize.h"
#include "report/QtText.h"
#include "report/SaveFile.h"

namespace bobinix::report {

QByteArray renderPdf(const PreparedReport& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setCreator(QStringLiteral("Projeto Bobinix"));
  writer.setTitle(toQString(report.title));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  // Set before the painter begins, because beginning opens the first page. A report without pages
  // keeps the writer's default size.
  if (!report.pages.empty()) writer.setPageSize(pageSizeOf(report.pages.front()));
  QPainter painter(&writer);
  paintPages(painter, writer, report);
  // Ending the painter finishes the document; until then bytes holds an incomplete PDF.
  painter.end();
  return bytes;
}

void savePdf(const PreparedReport& report, const std::filesystem::path& file) {
  saveBytes(file, renderPdf(report));
}

}  // namespace bobinix::report
