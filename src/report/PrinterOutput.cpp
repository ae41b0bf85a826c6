#include "report/PrinterOutput.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <exception>

#include "base/Ansi.h"
#include "report/ReportError.h"
#include "report/ReportPrinter.h"

namespace bobinix::report {

bool printReport(const PreparedReport& report, const PrintOptions& options) {
  QPrinter printer(QPrinter::HighResolution);
  selectPrinter(printer, options.printerName);
  setUpJob(printer, report, options.copies);
  // A service without a display cannot ask; it prints where it was told.
  if (options.showDialog && canShowWindows()) {
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  paintOnPrinter(printer, report);
  return true;
}

void showPreview(const PreparedReport& report, const PrintOptions& options) {
  if (!canShowWindows())
    throw EReportError(ansi("A visualização de impressão precisa de uma tela."));
  QPrinter printer(QPrinter::HighResolution);
  // Without a name the system's default, or none: a preview needs no printer.
  if (!options.printerName.empty()) selectPrinter(printer, options.printerName);
  setUpJob(printer, report, options.copies);
  QPrintPreviewDialog preview(&printer);
  // Exceptions must not cross Qt's event loop: kept and raised after it.
  std::exception_ptr failure;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* target) {
    try {
      paintOnPrinter(*target, report);
    } catch (...) {
      failure = std::current_exception();
      preview.reject();
    }
  });
  preview.exec();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace bobinix::report
