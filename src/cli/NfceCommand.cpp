// bobinix-cli nfce NFCE.xml [--summary | --cancel] [--csc-id N --csc TEXT]:
// the NFC-e DANFE on a receipt printer, set up as the monitor's NFC-e jobs
// set it.

#include <CLI/CLI.hpp>

#include <memory>

#include "base/Errors.h"
#include "base/Files.h"
#include "cli/InputFiles.h"
#include "cli/PrinterOptions.h"
#include "format/Ansi.h"
#include "monitor/PreparacaoReciboNFCe.h"

namespace bobinix::cli {
namespace {

// No brand index for PreparaReciboNFCe: configurarDriver applies the brand
// table right after it, then what was typed.
constexpr int kMarcaDasOpcoes = -1;

// The values as typed. CLI11 writes into these fields while parsing, and they are checked only
// when the command runs.
struct OpcoesNfce {
  std::string arquivo;
  bool resumo = false;
  bool cancelada = false;
  std::string idCSC;
  std::string csc;
  bool qrLateral = false;
  bool logoLateral = false;
  bool logo = false;
  bool duasLinhas = false;
  OpcoesImpressora impressora;
};

void verificarOpcoes(const OpcoesNfce& opcoes) {
  if (opcoes.resumo && opcoes.cancelada) {
    throw Exception(ansi("Use --summary ou --cancel, não os dois"));
  }
  // The rule goes one way: an identifier without a CSC is accepted. A CSC taken from BOBINIX_CSC
  // counts as well, so with that variable set --csc-id is required even if --csc was not typed.
  if (!opcoes.csc.empty() && opcoes.idCSC.empty()) {
    throw Exception(ansi("Informe também --csc-id, o identificador do CSC"));
  }
}

void carregar(TBxNFe& componente, const std::string& nome) {
  // Called for its checks alone, and the result is dropped: a truncated or non-XML file gets its
  // plain message here. The component then reads the file again by name.
  lerDocumentoXML(nome);
  lendoArquivo(nome, [&] { componente.NotasFiscais.CarregaArquivo(nome); });
  // A well-formed XML of another kind can pass the checks above and still bring no note, which
  // would leave nothing to print.
  if (componente.NotasFiscais.Count() == 0) {
    throw Exception(ansi("Nenhuma NFC-e encontrada no arquivo \"") + nome + "\"");
  }
}

// What the monitor leaves at its design values, as asked.
void aplicarLeiaute(const OpcoesNfce& opcoes, TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver) {
  danfe.ImprimeQRCodeLateral = opcoes.qrLateral;
  danfe.ImprimeLogoLateral = opcoes.logoLateral;
  // --side-logo implies the logo, so it is enough by itself. The flag is only ever cleared here;
  // with neither option the value set earlier stands.
  if (opcoes.logo || opcoes.logoLateral) driver.ConfigLogo.IgnorarLogo = false;
  if (opcoes.duasLinhas) danfe.ImprimeEmUmaLinha = false;
  danfe.SetNumCopias(quantidadeDeCopias(opcoes.impressora));
}

// The order is what lets typed options win. The monitor's setup comes first, then the document,
// then the monitor's receipt settings; configurarDriver and aplicarLeiaute write over those last.
// Options are checked before anything is built, and an error in any step leaves before the print
// call.
void imprimirNfce(const OpcoesNfce& opcoes) {
  verificarOpcoes(opcoes);
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
  TBxPosPrinter driver;
  ConfiguraDANFeESCPOSDoMonitor(componente, danfe, driver);
  carregar(componente, ansiPath(opcoes.arquivo));

  PreparaReciboNFCe(
      componente, danfe, driver,
      {utf8ToAnsi(opcoes.impressora.porta), kMarcaDasOpcoes, opcoes.idCSC, opcoes.csc});
  configurarDriver(opcoes.impressora, driver, RotaRecibo::NFCe);
  aplicarLeiaute(opcoes, danfe, driver);

  // verificarOpcoes has refused both flags together, so the order of these tests decides nothing.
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

void adicionarComandoNfce(CLI::App& app) {
  // CLI11 keeps references to these fields and fills them after this function has returned. The
  // callback's copy of the pointer keeps them alive until then; a local struct would be gone.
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
  adicionarOpcoesImpressora(*comando, opcoes->impressora);
  comando->callback([opcoes] { imprimirNfce(*opcoes); });
}

}  // namespace bobinix::cli
