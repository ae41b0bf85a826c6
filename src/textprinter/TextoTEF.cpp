/*
 * Prints voucher lines as one or more documents, ending one at each line that contains [CORTE],
 * and throws when a document fails to start or end.
 */
#include "textprinter/TextoTEF.h"

#include "base/Ansi.h"
#include "base/Errors.h"

namespace bobinix {
namespace {

constexpr std::string_view kCorte = "[CORTE]";
constexpr int kLinhasNoFim = 3;

bool matricial(const TInsPrinter& impressora) {
  return impressora.PrinterType == TInsPrinterType::ptDotMatrix;
}

void iniciar(TInsPrinter& impressora) {
  impressora.StartPrint();
  if (!impressora.IsPrinting())
    throw Exception(ansi("Não foi possível iniciar a impressão do comprovante TEF na impressora."));
}

void terminar(TInsPrinter& impressora, bool avancarPagina) {
  impressora.EndPrint(avancarPagina);
  if (impressora.IsPrinting())
    throw Exception(
        ansi("Não foi possível concluir a impressão do comprovante TEF na impressora."));
}

}  // namespace

void ImprimirLinhasTEF(const std::vector<std::string_view>& linhas, TInsPrinter& InsPrinter1) {
  iniciar(InsPrinter1);
  InsPrinter1.CanvasSets.Font.Size = 8;
  InsPrinter1.DotMatrixSets.Font.Size = TInsDmFontSize::fsCondensed;
  bool cortou = false;
  for (const std::string_view linha : linhas) {
    // The next document opens only at a non-empty line, so blanks after a cut print nothing: "A",
    // "[CORTE]", "", "B" gives two documents, and without "B" just one.
    if (cortou && !linha.empty()) {
      iniciar(InsPrinter1);
      cortou = false;
    }
    if (linha.find(kCorte) != std::string_view::npos) {
      terminar(InsPrinter1, false);
      cortou = true;
    } else if (!cortou) {
      InsPrinter1.PrintAt(0, linha, false, true);
    }
  }
  // After a final cut no document is open, and the workers ignore this feed.
  InsPrinter1.LineFeed(kLinhasNoFim);
  if (!cortou) terminar(InsPrinter1, matricial(InsPrinter1));
}

}  // namespace bobinix
