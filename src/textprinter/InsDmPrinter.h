#pragma once

// The dot-matrix mode of the plain-text page printer: lines of text with the
// classic Epson control codes, sent raw through the print spooler as one job
// per document.

#include <string>
#include <string_view>

#include "textprinter/InsPrinterSets.h"
#include "textprinter/InsWorker.h"

namespace bobinix {

// The codes around a line in this font: the size's, then bold's, then
// italic's.
struct CodigosFonteDm {
  std::string abertura;
  std::string fechamento;
};
CodigosFonteDm CodigosFonte(const TInsDmFont& fonte);

// The accented letters of Portuguese as their plain letters, which every
// dot-matrix printer has; other bytes pass unchanged.
std::string TirarAcentos(std::string_view texto);

class TInsDmPrinter : public TInsWorker {
 public:
  TInsDmPrinter() = default;
  // A document still printing is abandoned.
  ~TInsDmPrinter() override;
  TInsDmPrinter(const TInsDmPrinter&) = delete;
  TInsDmPrinter& operator=(const TInsDmPrinter&) = delete;

  TInsDmFont Font;
  TInsDmLineSpacing LineSpacing = TInsDmLineSpacing::LPP6;

  // Each returns false when it did not act: not printing, the dialog
  // cancelled, the spooler refusing a step.
  bool StartPrint();
  bool EndPrint(bool FormFeed);
  bool LineFeed(int Count);
  bool PageFeed(int Count);
  // Text lands at Column of the line, over whatever was there; the line goes
  // out with the next flush, also one made after this document.
  bool PrintAt(int Column, std::string_view Text, bool Flush, bool NewLine);
  bool AbortPrint();

 private:
  // The spooler's steps: 0 closed, 1 printer open, 2 document started, 3 page
  // started. The document's bytes are one raw job, handed over when it ends.
  enum Estado { Fechado, ImpressoraAberta, DocumentoIniciado, PaginaIniciada };

  bool AbrirImpressora();
  bool FecharDocumento();
  bool Enviar(std::string_view bytes);
  void FlushLine();

  Estado estado_ = Fechado;
  std::string dispositivo_;
  std::string documento_;
  std::string linha_;
};

}  // namespace bobinix
