// bobinix-cli cfe SALE.xml [--summary] [--cancel CANCEL.xml]: the CF-e
// extrato on a receipt printer, set up as the monitor's sale job sets it.

#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "base/Errors.h"
#include "base/Files.h"
#include "cli/InputFiles.h"
#include "cli/PrinterOptions.h"
#include "format/Ansi.h"
#include "format/Convert.h"
#include "monitor/PreparacaoReciboCFe.h"
#include "sat/BxSATErro.h"

namespace bobinix::cli {
namespace {

// No brand index for PreparaReciboCFe: configurarDriver applies the brand
// table right after it, then what was typed.
constexpr int kMarcaDasOpcoes = -1;

struct OpcoesCfe {
  std::string venda;
  std::string cancelamento;
  bool resumo = false;
  bool semQrLateral = false;
  bool semLogoLateral = false;
  bool logo = false;  // neither: the stored logo as the monitor does
  bool semLogo = false;
  bool duasLinhas = false;
  OpcoesImpressora impressora;
};

void verificarOpcoes(const OpcoesCfe& opcoes) {
  if (opcoes.venda.empty()) throw Exception("Informe o XML da venda (VENDA)");
  if (opcoes.resumo && !opcoes.cancelamento.empty()) {
    throw Exception(ansi("Use --summary ou --cancel, não os dois"));
  }
  if (opcoes.logo && opcoes.semLogo) {
    throw Exception(ansi("Use --logo ou --no-logo, não os dois"));
  }
}

// The monitor skips the stored logo on the full extrato and prints it on the
// summary; it never prints a cancellation on the receipt printer, which here
// goes like the full extrato.
bool ignorarLogo(const OpcoesCfe& opcoes) {
  if (opcoes.logo || opcoes.semLogo) return opcoes.semLogo;
  return !opcoes.resumo;
}

void carregar(TBxSAT& sat, const OpcoesCfe& opcoes) {
  lerDocumentoXML(ansiPath(opcoes.venda));
  sat.CFe().CarregaXML(ansiPath(opcoes.venda));
  if (sat.CFe().infCFe.Id.empty()) {
    throw EBxSATErro(ansi("Nenhum CFe carregado na memória: ") + utf8ToAnsi(opcoes.venda) +
                     ansi(" não é uma venda de CF-e-SAT"));
  }
  if (opcoes.cancelamento.empty()) return;
  lerDocumentoXML(ansiPath(opcoes.cancelamento));
  sat.CFeCanc().CarregaXML(ansiPath(opcoes.cancelamento));
  if (sat.CFeCanc().infCFe.chCanc.empty()) {
    throw EBxSATErro(utf8ToAnsi(opcoes.cancelamento) + ansi(" não é um cancelamento de CF-e-SAT"));
  }
}

void imprimirCfe(const OpcoesCfe& opcoes) {
  verificarOpcoes(opcoes);
  TBxSAT sat;
  TBxPosPrinter driver;
  TBxSATExtratoESCPOS extrato;
  ConfiguraExtratoESCPOSDoMonitor(extrato, driver);
  carregar(sat, opcoes);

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
  comando->callback([opcoes] { imprimirCfe(*opcoes); });
}

}  // namespace bobinix::cli
