// bobinix-cli nfce NFCE.xml [--summary | --cancel] [--csc-id N --csc TEXT]:
// the NFC-e DANFE on a receipt printer, set up as the monitor's NFC-e jobs
// set it, or (--pdf, --html, --png, --printer) through the page printer's
// report.

#include <CLI/CLI.hpp>

#include <memory>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/CliMessages.h"
#include "cli/DocumentosCli.h"
#include "cli/InputFiles.h"
#include "cli/ModuloRelatorios.h"
#include "cli/PrinterOptions.h"
#include "cli/RelatorioDocumentos.h"
#include "monitor/ComponentesMonitor.h"
#include "monitor/PreparacaoReciboNFCe.h"
#include "platform/Files.h"

namespace bobinix::cli {
namespace {

// No brand index for PreparaReciboNFCe: configurarDriver applies the brand
// table right after it, then what was typed.
constexpr int kMarcaDasOpcoes = -1;

// Runs before the file is read or a port is set. An identifier without a CSC is accepted; a CSC
// without its identifier is not, whether it was typed or came from the environment.
void verificarOpcoes(const OpcoesNfce& opcoes) {
  if (opcoes.resumo && opcoes.cancelada) {
    throw opcoesExclusivas("--summary", "--cancel");
  }
  if (!opcoes.csc.empty() && opcoes.idCSC.empty()) {
    throw Exception(ansi("Informe também --csc-id, o identificador do CSC"));
  }
}

// What the monitor leaves at its design values, as asked.
void aplicarLeiaute(const OpcoesNfce& opcoes, TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver) {
  // The two side options are assigned either way. The logo and item-line flags work in one
  // direction: when absent, they leave the value that the earlier setup gave.
  danfe.ImprimeQRCodeLateral = opcoes.qrLateral;
  danfe.ImprimeLogoLateral = opcoes.logoLateral;
  if (opcoes.logo || opcoes.logoLateral) driver.ConfigLogo.IgnorarLogo = false;
  if (opcoes.duasLinhas) danfe.ImprimeEmUmaLinha = false;
  // The copy count is checked here, before the print call, so an invalid --copies stops the
  // command with nothing printed.
  danfe.SetNumCopias(quantidadeDeCopias(opcoes.impressora));
}

// Chooses between the reports module and the receipt driver. On the driver route the order
// matters: the monitor's setup first, then the brand table and typed printer options, then the
// layout flags, so that the later and more specific choice wins.
void imprimirNfce(const OpcoesNfce& opcoes) {
  verificarOpcoes(opcoes);
  // This call also validates: it throws when outputs are combined with each other or with --port.
  if (pedeRelatorio(opcoes.relatorio, opcoes.impressora.porta)) {
    // The cast is unchecked: ImprimirRelatorioNfceFn must match the signature of the module's
    // exported function, and both sides must agree on the layout of OpcoesNfce, which crosses by
    // reference.
    const auto imprimir = reinterpret_cast<ImprimirRelatorioNfceFn>(
        ModuloRelatorios().function(kImprimirRelatorioNfce));
    imprimir(opcoes);
    return;
  }
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
  TBxPosPrinter driver;
  ConfiguraDANFeESCPOSDoMonitor(componente, danfe, driver);
  carregarNfce(componente, ansiPath(opcoes.arquivo), opcoes.cancelada);

  // The port passed here is set again by configurarDriver, which is also where "-" becomes
  // standard output.
  PreparaReciboNFCe(
      componente, danfe, driver,
      {utf8ToAnsi(opcoes.impressora.porta), kMarcaDasOpcoes, opcoes.idCSC, opcoes.csc});
  configurarDriver(opcoes.impressora, driver, RotaRecibo::NFCe);
  aplicarLeiaute(opcoes, danfe, driver);
  avisarSeFaltaCSC(componente);

  // verificarOpcoes has already refused --summary with --cancel, so at most one of these two flags
  // is set.
  if (opcoes.cancelada) {
    danfe.ImprimirCancelamentoNFCe(nullptr);
  } else if (opcoes.resumo) {
    danfe.ImprimirDANFEResumido(nullptr);
  } else {
    danfe.ImprimirDANFE(nullptr);
  }
  driver.Desativar();
}

}  // namespace

// The options are bound by reference and filled when the command line is parsed, after this
// function has returned. The callback's copy of the shared pointer keeps them alive until then.
void adicionarComandoNfce(CLI::App& app) {
  auto opcoes = std::make_shared<OpcoesNfce>();
  CLI::App* comando = app.add_subcommand(
      "nfce",
      "Imprime o DANFE da NFC-e (completo, resumido ou de NFC-e cancelada) como o monitor o "
      "imprime: marca (Epson abre a porta a cada envio), página de código 850, itens em uma "
      "linha com descontos e acréscimos, sem o logotipo gravado na impressora.");
  comando->add_option("NFCE", opcoes->arquivo, "XML da NFC-e")->required();
  comando->add_flag("--summary", opcoes->resumo, "DANFE resumido, sem os itens");
  comando->add_flag("--cancel", opcoes->cancelada,
                    "NFC-e cancelada: o DANFE do evento de cancelamento que vier no arquivo; "
                    "sem evento, o resumido com \"NFC-e CANCELADA\"");
  comando->add_option("--csc-id", opcoes->idCSC,
                      "Identificador do CSC, para a NFC-e sem QR Code no XML");
  // The environment variable is read only when --csc is not on the command line.
  comando
      ->add_option("--csc", opcoes->csc,
                   "CSC para montar o QR Code; prefira a variável de ambiente, que não aparece "
                   "na lista de processos")
      ->envname("BOBINIX_CSC");
  comando->add_flag("--side-qr", opcoes->qrLateral,
                    "QR Code ao lado dos dados do consumidor (só em impressoras com modo página "
                    "e 48 colunas ou mais)");
  comando->add_flag("--side-logo", opcoes->logoLateral,
                    "Logotipo gravado na impressora ao lado do emitente (só em impressoras com "
                    "modo página)");
  comando->add_flag("--logo", opcoes->logo, "Imprime o logotipo gravado na impressora");
  comando->add_flag("--two-line-items", opcoes->duasLinhas, "Cada item em duas linhas");
  // The shared sets go onto the same subcommand, and CLI11 refuses a repeated option name, so a
  // new option here must not reuse one of theirs.
  adicionarOpcoesImpressora(*comando, opcoes->impressora);
  adicionarOpcoesRelatorio(*comando, opcoes->relatorio);
  comando->callback([opcoes] { imprimirNfce(*opcoes); });
}

}  // namespace bobinix::cli
