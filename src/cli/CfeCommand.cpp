// bobinix-cli cfe SALE.xml [--summary] [--cancel CANCEL.xml]: the CF-e
// extrato on a receipt printer, set up as the monitor's sale job sets it, or
// (--pdf, --html, --png, --printer) through the page printer's report.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/CliMessages.h"
#include "cli/DocumentosCli.h"
#include "cli/InputFiles.h"
#include "cli/ModuloRelatorios.h"
#include "cli/PrinterOptions.h"
#include "cli/RelatorioDocumentos.h"
#include "format/Convert.h"
#include "monitor/ComponentesMonitor.h"
#include "monitor/PreparacaoReciboCFe.h"
#include "platform/Files.h"
#include "sat/BxSATErro.h"

namespace bobinix::cli {
namespace {

// No brand index for PreparaReciboCFe: configurarDriver applies the brand
// table right after it, then what was typed.
constexpr int kMarcaDasOpcoes = -1;

void verificarOpcoes(const OpcoesCfe& opcoes) {
  if (opcoes.venda.empty()) throw Exception("Informe o XML da venda (VENDA)");
  if (opcoes.resumo && !opcoes.cancelamento.empty()) {
    throw opcoesExclusivas("--summary", "--cancel");
  }
  if (opcoes.logo && opcoes.semLogo) {
    throw opcoesExclusivas("--logo", "--no-logo");
  }
}

// The monitor skips the stored logo on the full extrato and prints it on the
// summary; it never prints a cancellation on the receipt printer, which here
// goes like the full extrato.
bool ignorarLogo(const OpcoesCfe& opcoes) {
  if (opcoes.logo || opcoes.semLogo) return opcoes.semLogo;
  return !opcoes.resumo;
}

void imprimirCfe(const OpcoesCfe& opcoes) {
  verificarOpcoes(opcoes);
  if (pedeRelatorio(opcoes.relatorio, opcoes.impressora.porta)) {
    const auto imprimir = reinterpret_cast<ImprimirRelatorioCfeFn>(
        ModuloRelatorios().function(kImprimirRelatorioCfe));
    imprimir(opcoes);
    return;
  }
  TBxSAT sat;
  TBxPosPrinter driver;
  TBxSATExtratoESCPOS extrato;
  ConfiguraExtratoESCPOSDoMonitor(extrato, driver);
  carregarCfe(sat, opcoes);

  PreparaReciboCFe(sat, extrato, driver,
                   {utf8ToAnsi(opcoes.impressora.porta), kMarcaDasOpcoes, ignorarLogo(opcoes)});
  configurarDriver(opcoes.impressora, driver, RotaRecibo::CFe);
  extrato.ImprimeQRCodeLateral = !opcoes.semQrLateral;
  extrato.ImprimeLogoLateral = !opcoes.semLogoLateral;
  extrato.ImprimeEmUmaLinha = !opcoes.duasLinhas;
  extrato.SetNumCopias(quantidadeDeCopias(opcoes.impressora));

  if (!opcoes.cancelamento.empty()) {
    extrato.ImprimeExtratoCanc(nullptr, nullptr);
  } else if (opcoes.resumo) {
    sat.ImprimeExtratoResumo();
  } else {
    sat.ImprimeExtratoVenda();
  }
  driver.Desativar();
}

}  // namespace

void adicionarComandoCfe(CLI::App& app) {
  auto opcoes = std::make_shared<OpcoesCfe>();
  CLI::App* comando = app.add_subcommand(
      "cfe",
      "Imprime o extrato do CF-e-SAT (completo, resumido ou de cancelamento) como o monitor o "
      "imprime: marca, página de código 850, QR Code, itens em uma linha; o logotipo gravado "
      "na impressora só no resumido.");
  // Checked by verificarOpcoes: CLI11's message for a missing positional
  // does not read well in Portuguese.
  comando->add_option("VENDA", opcoes->venda, "XML da venda");
  comando->add_flag("--summary", opcoes->resumo, "Extrato resumido, sem os itens");
  comando->add_option("--cancel", opcoes->cancelamento,
                      "XML do cancelamento: imprime o extrato de cancelamento da venda");
  comando->add_flag("--no-side-qr", opcoes->semQrLateral,
                    "QR Code abaixo dos dados do consumidor, não ao lado (ao lado só em "
                    "impressoras com modo página)");
  comando->add_flag("--no-side-logo", opcoes->semLogoLateral,
                    "Logotipo acima do emitente, não ao lado (ao lado só em impressoras com modo "
                    "página)");
  comando->add_flag("--logo", opcoes->logo, "Imprime o logotipo gravado na impressora");
  comando->add_flag("--no-logo", opcoes->semLogo, "Não imprime o logotipo gravado na impressora");
  comando->add_flag("--two-line-items", opcoes->duasLinhas, "Cada item em duas linhas");
  adicionarOpcoesImpressora(*comando, opcoes->impressora);
  adicionarOpcoesRelatorio(*comando, opcoes->relatorio);
  comando->callback([opcoes] { imprimirCfe(*opcoes); });
}

}  // namespace bobinix::cli
