/*
 * Chooses a printer, describes the job to it and paints the pages. The page size and margins have
 * to be in place before painting starts, so setUpJob comes before paintOnPrinter.
 */
#include "report/ReportPrinter.h"

#include <QApplication>
#include <QPainter>
#include <QPrinterInfo>

#include "base/Ansi.h"
#include "report/PagePainter.h"
#include "report/PageSize.h"
#include "report/QtText.h"
#include "report/ReportError.h"

namespace bobinix::report {
namespace {

// The same messages as the receipt printers' spooler port.
QPrinterInfo findPrinter(const std::string& name) {
  if (name.empty()) {
    QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) throw EReportError(ansi("Erro Nenhuma impressora Padrão foi detectada"));
    return printer;
  }
  QPrinterInfo printer = QPrinterInfo::printerInfo(toQString(name));
  if (printer.isNull()) throw EReportError(ansi("Impressora não encontrada [") + name + "]");
  return printer;
}

}  // namespace

void selectPrinter(QPrinter& printer, const std::string& name) {
  printer.setPrinterName(findPrinter(name).printerName());
}

void setUpJob(QPrinter& printer, const PreparedReport& report, int copies) {
  printer.setDocName(toQString(report.title));
  // Counts below 1 still print one copy: 0 becomes 1, 3 stays 3.
  printer.setCopyCount(std::max(1, copies));
  // Puts the origin at the paper's corner, where report coordinates start, instead of at the
  // corner of the printable area.
  printer.setFullPage(true);
  if (!report.pages.empty()) printer.setPageSize(pageSizeOf(report.pages.front()));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

void paintOnPrinter(QPrinter& printer, const PreparedReport& report) {
  // Called only on failure, so the message names the printer in use at that moment.
  const auto failed = [&] {
    return EReportError(ansi("Não foi possível imprimir em [") +
                        fromQString(printer.printerName()) + "]");
  };
  QPainter painter;
  if (!painter.begin(&printer)) throw failed();
  paintPages(painter, printer, report);
  // The job can also fail while it is being finished, after the pages were painted.
  if (!painter.end()) throw failed();
}

bool canShowWindows() {
  // The cast gives null both without an application object and with one that has no widgets.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace bobinix::report
