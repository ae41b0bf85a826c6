/*
 * Draws text lines on a QPrinter through a QPainter. StartPrint() asks the dialog, sets up the
 * printer or PDF file and puts y_ at the top of the first line; PrintAt() draws at y_, and
 * LineFeed() moves it down and opens new pages. Fonts are measured against the printer, so y_ and
 * the text height are in its pixels. EndPrint() finishes the document and AbortPrint() drops it.
 */
#include "textprinter/InsCaPrinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Files.h"
#include "report/FontFamilies.h"
#include "report/QtText.h"
#include "report/ReportPrinter.h"

namespace bobinix {
namespace {

// Printer pixels, as a laser printer's: LineSpacing is counted in them.
constexpr int kResolucao = 600;

}  // namespace

bool DialogoImpressoraDoSistema(std::string& impressora) {
  if (!report::canShowWindows()) return true;
  QPrinter printer;
  if (!impressora.empty()) printer.setPrinterName(report::toQString(impressora));
  QPrintDialog dialogo(&printer);
  if (dialogo.exec() != QDialog::Accepted) return false;
  // DialogoAceito() passes Impressora by reference, so the choice is in place before
  // PrepararImpressora() reads it.
  impressora = report::fromQString(printer.printerName());
  return true;
}

// A count of 1 or less gives the path itself; "tef.pdf" with 3 gives "tef-3.pdf" in the same
// folder.
std::filesystem::path ArquivoDoDocumento(const std::filesystem::path& arquivo, int documento) {
  if (documento <= 1) return arquivo;
  std::filesystem::path numerado = arquivo;
  numerado.replace_filename(arquivo.stem().string() + "-" + std::to_string(documento) +
                            arquivo.extension().string());
  return numerado;
}

TInsCaPrinter::TInsCaPrinter() {
  Dialogo = DialogoImpressoraDoSistema;
}

void TInsCaPrinter::SetArquivoPdf(std::filesystem::path arquivo) {
  arquivoPdf_ = std::move(arquivo);
  documentos_ = 0;
}

TInsCaPrinter::~TInsCaPrinter() {
  if (isPrinting_) AbortPrint();
}

// Built anew from Font at each use, so a change of font takes effect with the next line. Style is
// a set of bits: 5 is bold (1) and underline (4).
QFont TInsCaPrinter::FonteQt() const {
  QFont fonte(report::platformFamily(Font.Name));
  fonte.setFixedPitch(true);
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setPointSize(Font.Size);
  fonte.setBold((Font.Style & TInsCaFont::fsBold) != 0);
  fonte.setItalic((Font.Style & TInsCaFont::fsItalic) != 0);
  fonte.setUnderline((Font.Style & TInsCaFont::fsUnderline) != 0);
  fonte.setStrikeOut((Font.Style & TInsCaFont::fsStrikeOut) != 0);
  return fonte;
}

// Must run before painter_ begins on the printer, since Qt wants the resolution set by then. Each
// PDF document prepared here uses up one number.
void TInsCaPrinter::PrepararImpressora() {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (arquivoPdf_.empty()) {
    if (!Impressora.empty()) printer_->setPrinterName(report::toQString(Impressora));
  } else {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(
        QString::fromStdString(ArquivoDoDocumento(arquivoPdf_, ++documentos_).string()));
    printer_->setPageSize(QPageSize(QPageSize::A4));
  }
  printer_->setResolution(kResolucao);
  printer_->setPageOrientation(Orientation == TInsOrientation::poLandscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
  printer_->setDocName(report::toQString(Title));
}

bool TInsCaPrinter::StartPrint() {
  Reiniciar();
  if (isPrinting_ || !DialogoAceito()) return false;
  PrepararImpressora();
  alturaTexto_ = QFontMetricsF(FonteQt(), printer_.get()).height();
  // The first line one step down from the top of the printable area.
  y_ = alturaTexto_ + LineSpacing;
  painter_ = std::make_unique<QPainter>();
  isPrinting_ = painter_->begin(printer_.get());
  if (!isPrinting_) painter_.reset();
  // Also fires when the painter could not begin, so a handler must look at IsPrinting().
  Disparar(OnStarted);
  return isPrinting_;
}

bool TInsCaPrinter::PrintAt(int Column, std::string_view Text, bool NewLine) {
  if (!isPrinting_) return false;
  const QFont fonte = FonteQt();
  painter_->setFont(fonte);
  painter_->setPen(QColor::fromRgb(Font.Color));
  const QFontMetricsF medidas(fonte, printer_.get());
  const double x = Column * medidas.horizontalAdvance(QLatin1Char(' '));
  // y_ is the top of the line, but drawText() takes the baseline, hence the ascent.
  painter_->drawText(QPointF(x, y_ + medidas.ascent()), report::toQString(Text));
  alturaTexto_ = medidas.height();
  if (NewLine) LineFeed(1);
  return true;
}

bool TInsCaPrinter::LineFeed(int Count) {
  // With a text height of 110, spacing 10 and a page 6600 high, the step is 120: the 54th line
  // starts at 6480 and ends at 6590, and the next one, at 6600, moves to a new page at 120.
  const double passo = alturaTexto_ + LineSpacing;
  for (int i = 0; i < Count; ++i) {
    if (!isPrinting_) return false;
    y_ += passo;
    // A line that would not fit starts the next page.
    if (y_ + alturaTexto_ > printer_->height()) {
      printer_->newPage();
      ++currentPage_;
      y_ = passo;
    }
  }
  currentLine_ += Count;
  return true;
}

bool TInsCaPrinter::EndPrint() {
  if (!isPrinting_) return false;
  isPrinting_ = !painter_->end();
  painter_.reset();
  printer_.reset();
  Disparar(OnTerminate);
  return !isPrinting_;
}

bool TInsCaPrinter::AbortPrint() {
  if (!isPrinting_) return false;
  // The abort comes first, because ending the painter is what completes a job.
  printer_->abort();
  painter_->end();
  painter_.reset();
  printer_.reset();
  isPrinting_ = false;
  return true;
}

}  // namespace bobinix
