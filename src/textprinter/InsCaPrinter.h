#pragma once

// The page mode of the plain-text page printer: lines of text at character
// columns in a fixed-pitch font, drawn on a printer through Qt. A document
// takes as many pages as its lines need.

#include <QFont>
#include <filesystem>
#include <memory>
#include <string_view>

#include "textprinter/InsPrinterSets.h"
#include "textprinter/InsWorker.h"

class QPainter;
class QPrinter;

namespace bobinix {

// The system's print dialog (nothing to ask without a display: accepted).
bool DialogoImpressoraDoSistema(std::string& impressora);

class TInsCaPrinter : public TInsWorker {
 public:
  TInsCaPrinter();
  // A document still printing is abandoned.
  ~TInsCaPrinter() override;
  TInsCaPrinter(const TInsCaPrinter&) = delete;
  TInsCaPrinter& operator=(const TInsCaPrinter&) = delete;

  TInsCaFont Font;
  uint16_t LineSpacing = 10;
  TInsOrientation Orientation = TInsOrientation::poPortrait;
  // Documents into PDF files (A4) instead of the printer: the first one
  // after this call into `arquivo`, the next ones numbered beside it ("-2",
  // "-3"...). Empty: the printer again.
  void SetArquivoPdf(std::filesystem::path arquivo);

  // Each returns false when it did not act: not printing, the dialog
  // cancelled, the printer refusing the document.
  bool StartPrint();
  bool EndPrint();
  bool LineFeed(int Count);
  bool PrintAt(int Column, std::string_view Text, bool NewLine);
  bool AbortPrint();

 private:
  void PrepararImpressora();
  QFont FonteQt() const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::filesystem::path arquivoPdf_;
  int documentos_ = 0;
  double y_ = 0;
  double alturaTexto_ = 0;
};

// The file of the nth document printed to `arquivo` (counted from 1).
std::filesystem::path ArquivoDoDocumento(const std::filesystem::path& arquivo, int documento);

}  // namespace bobinix
