/*
 * Passes the printing calls to one of two workers, picked by PrinterType at each call, then copies
 * that worker's line, page and printing state for callers to read. The type must therefore stay
 * the same from StartPrint() to EndPrint(), or calls reach a worker with no document open. The
 * workers' own results are not passed on; IsPrinting() is what callers check.
 */
#include "textprinter/InsPrinter.h"

#include "textprinter/TypeDialog.h"

namespace bobinix {

// canvas_ sets its own dialog in its constructor; dotMatrix_ has none until it gets one here.
TInsPrinter::TInsPrinter() : EscolherTipo(TTypeDialog::Perguntar) {
  dotMatrix_.Dialogo = DialogoImpressoraDoSistema;
}

// Both get the name, so a change of PrinterType keeps the printer. A choice made in a worker's
// dialog changes that worker alone.
void TInsPrinter::SetImpressora(const std::string& nome) {
  canvas_.Impressora = nome;
  dotMatrix_.Impressora = nome;
}

TInsWorker& TInsPrinter::Worker() {
  if (PrinterType == TInsPrinterType::ptDotMatrix) return dotMatrix_;
  return canvas_;
}

void TInsPrinter::CopiarEstado() {
  const TInsWorker& worker = Worker();
  currentLine_ = worker.CurrentLine();
  currentPage_ = worker.CurrentPage();
  isPrinting_ = worker.IsPrinting();
}

void TInsPrinter::SelectType() {
  if (EscolherTipo) PrinterType = EscolherTipo(PrinterType);
}

bool TInsPrinter::StartPrint() {
  // Comes first, as the answer decides which worker gets the settings.
  if (ShowTypeDialog) SelectType();
  if (PrinterType == TInsPrinterType::ptDotMatrix) {
    dotMatrix_.LineSpacing = DotMatrixSets.LineSpacing;
    dotMatrix_.ShowDialog = DotMatrixSets.ShowDialog;
    dotMatrix_.Title = Title;
    dotMatrix_.StartPrint();
  } else {
    canvas_.LineSpacing = CanvasSets.LineSpacing;
    canvas_.Orientation = CanvasSets.Orientation;
    canvas_.ShowDialog = CanvasSets.ShowDialog;
    canvas_.Title = Title;
    canvas_.StartPrint();
  }
  CopiarEstado();
  // Fires after the state is copied, and also when no document started.
  if (OnStarted) OnStarted();
  return true;
}

bool TInsPrinter::EndPrint(bool FormFeed) {
  if (PrinterType == TInsPrinterType::ptDotMatrix) {
    dotMatrix_.EndPrint(FormFeed);
  } else {
    canvas_.EndPrint();
  }
  CopiarEstado();
  if (OnTerminate) OnTerminate();
  return true;
}

bool TInsPrinter::LineFeed(int Count) {
  if (PrinterType == TInsPrinterType::ptDotMatrix) {
    dotMatrix_.LineFeed(Count);
  } else {
    canvas_.LineFeed(Count);
  }
  CopiarEstado();
  return true;
}

bool TInsPrinter::PrintAt(int Column, std::string_view Text, bool Flush, bool NewLine) {
  if (PrinterType == TInsPrinterType::ptDotMatrix) {
    // Copied at each call, so callers can change the font in the middle of a document.
    dotMatrix_.Font = DotMatrixSets.Font;
    dotMatrix_.PrintAt(Column, Text, Flush, NewLine);
  } else {
    canvas_.Font = CanvasSets.Font;
    canvas_.PrintAt(Column, Text, NewLine);
  }
  CopiarEstado();
  return true;
}

void ProjetarInsPrinter1(TInsPrinter& InsPrinter1) {
  InsPrinter1.CanvasSets.Font = TInsCaFont{};
  InsPrinter1.CanvasSets.LineSpacing = 10;
  InsPrinter1.CanvasSets.Orientation = TInsOrientation::poPortrait;
  InsPrinter1.CanvasSets.ShowDialog = false;
  InsPrinter1.DotMatrixSets.Font.Size = TInsDmFontSize::fsDefault;
  InsPrinter1.DotMatrixSets.LineSpacing = TInsDmLineSpacing::LPP6;
  InsPrinter1.DotMatrixSets.ShowDialog = true;
  InsPrinter1.PrinterType = TInsPrinterType::ptCanvas;
  InsPrinter1.ShowTypeDialog = false;
}

}  // namespace bobinix
