#pragma once

// The plain-text page printer: lines of text at character columns on the
// current printer, drawn in page mode (ink-jet and laser printers) or sent
// raw with the dot-matrix codes, whichever PrinterType says. The window
// keeps one, InsPrinter1, for TEF vouchers on the page-printer route.

#include <functional>
#include <string>
#include <string_view>

#include "textprinter/InsCaPrinter.h"
#include "textprinter/InsDmPrinter.h"
#include "textprinter/InsPrinterSets.h"

namespace bobinix {

class TInsPrinter {
 public:
  TInsPrinter();
  TInsPrinter(const TInsPrinter&) = delete;
  TInsPrinter& operator=(const TInsPrinter&) = delete;

  // The active worker's, after its last operation.
  int CurrentLine() const { return currentLine_; }
  int CurrentPage() const { return currentPage_; }
  bool IsPrinting() const { return isPrinting_; }

  TInsCaSets CanvasSets;
  TInsDmSets DotMatrixSets;
  TInsPrinterType PrinterType = TInsPrinterType::ptCanvas;
  bool ShowTypeDialog = true;
  std::string Title;
  std::function<void()> OnStarted;
  std::function<void()> OnTerminate;
  // Asks the kind of printer, preset to the present one (TTypeDialog).
  std::function<TInsPrinterType(TInsPrinterType atual)> EscolherTipo;

  // The application's current printer, for both modes; empty: the default.
  void SetImpressora(const std::string& nome);

  // All return true; whether a document started shows in IsPrinting().
  bool StartPrint();
  // FormFeed matters in dot-matrix mode only.
  bool EndPrint(bool FormFeed);
  bool LineFeed(int Count);
  // Flush matters in dot-matrix mode only.
  bool PrintAt(int Column, std::string_view Text, bool Flush, bool NewLine);
  void SelectType();

  TInsCaPrinter& Canvas() { return canvas_; }
  TInsDmPrinter& DotMatrix() { return dotMatrix_; }

 private:
  TInsWorker& Worker();
  void CopiarEstado();

  TInsCaPrinter canvas_;
  TInsDmPrinter dotMatrix_;
  int currentLine_ = 0;
  int currentPage_ = 0;
  bool isPrinting_ = false;
};

// InsPrinter1 as the window designs it: page mode in Lucida Console 8,
// 10 pixels between lines, no type or printer dialog.
void ProjetarInsPrinter1(TInsPrinter& InsPrinter1);

}  // namespace bobinix
