// The reports module of bobinix-cli: a text through the monitor's page
// routes, without its folder, work files or answer.

#include "base/Ansi.h"
#include "cli/InputFiles.h"
#include "cli/OpcoesTexto.h"
#include "loyalty/ImprimeLista.h"
#include "loyalty/RotaCodigoBarras.h"
#include "monitor/TextoPorta.h"
#include "platform/Files.h"
#include "report/PdfExport.h"
#include "report/PrinterOutput.h"
#include "report/QtApplication.h"
#include "textprinter/SelecionarImpressora.h"
#include "textprinter/TextoTEF.h"

namespace bobinix::cli {
namespace {

void imprimirNaPagina(const std::string& texto, const std::string& impressora,
                      const OpcoesTexto& opcoes) {
  TInsPrinter InsPrinter1;
  ProjetarInsPrinter1(InsPrinter1);
  InsPrinter1.SetImpressora(impressora);
  // The PDF file has to be set before the lines are printed below; without it the output goes to
  // the printer set above.
  if (!opcoes.pdf.empty()) InsPrinter1.Canvas().SetArquivoPdf(opcoes.pdf);
  ImprimirLinhasTEF(LinhasTexto(texto), InsPrinter1);
}

void imprimirEmListas(const std::string& texto, const std::string& impressora,
                      const OpcoesTexto& opcoes) {
  TDados dados(std::nullopt);
  int documento = 0;
  // Each part gets its own list and its own prepared report, so a text with two parts makes two
  // print jobs or two PDF files.
  for (const std::string& parte : PartesTEF(texto)) {
    TimprimeLista lista(dados);
    lista.CarregaTexto(parte, opcoes.logo);
    const report::PreparedReport preparado = lista.rlrprtResgate.prepare();
    if (opcoes.pdf.empty()) {
      report::printReport(preparado, {impressora});
    } else {
      // The number is raised before use, so the first part is document 1 and the second is 2; the
      // file name is derived from it, which keeps one part from overwriting another.
      report::savePdf(preparado, ArquivoDoDocumento(opcoes.pdf, ++documento));
    }
  }
}

void imprimirTexto(const OpcoesTexto& opcoes) {
  report::ensureQtApplication();
  // "-" is handed on as it is, not as a path to convert.
  const std::string texto = lerTexto(opcoes.arquivo == "-" ? "-" : ansiPath(opcoes.arquivo));
  // The printer is chosen even when a PDF was asked for, so both routes receive a name and decide
  // for themselves whether to use it.
  const std::string impressora = SelecionarImpressora(utf8ToAnsi(opcoes.impressora));
  if (opcoes.lista) {
    imprimirEmListas(texto, impressora, opcoes);
  } else {
    imprimirNaPagina(texto, impressora, opcoes);
  }
}

}  // namespace
}  // namespace bobinix::cli

// Same compiler and C++ library on both sides: errors pass through as
// exceptions.
extern "C" void bobinix_cli_imprimir_texto(const bobinix::cli::OpcoesTexto& opcoes) {
  bobinix::cli::imprimirTexto(opcoes);
}
