// The reports module of bobinix-cli: a loyalty request printed through its
// layout as the monitor prints it, without the monitor's folder, log or
// answer. Only this module draws with Qt.

#include <variant>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/InputFiles.h"
#include "cli/OpcoesFidelidade.h"
#include "loyalty/ArquivoRelatorio.h"
#include "loyalty/RelatorioFidelidade.h"
#include "platform/Files.h"
#include "report/ImageExport.h"
#include "report/PdfExport.h"
#include "report/QtApplication.h"

namespace bobinix::cli {
namespace {

// Receipt printers print at 203 dots per inch.
constexpr double kResolucaoPng = 203;

SaidaRelatorio saidaEscolhida(const OpcoesFidelidade& opcoes) {
  if (!opcoes.pdf.empty()) {
    return [arquivo = opcoes.pdf](const report::PreparedReport& documento,
                                  const report::PrintOptions&) {
      report::savePdf(documento, arquivo);
    };
  }
  if (!opcoes.png.empty()) {
    return [arquivo = opcoes.png](const report::PreparedReport& documento,
                                  const report::PrintOptions&) {
      report::savePng(documento, arquivo, kResolucaoPng);
    };
  }
  return ImprimirNaImpressora;
}

// The monitor answers a request it has no layout for without printing; here
// that would leave no output and no word about it.
void verificarDocumento(const PedidoFidelidade& pedido) {
  if (const auto* recusa = std::get_if<PedidoRecusado>(&pedido.documento)) {
    throw Exception(ansi("Pedido recusado: ") + recusa->erro);
  }
  if (const auto* outro = std::get_if<PedidoSemDocumento>(&pedido.documento)) {
    throw Exception(ansi("TP_RELATORIO=") + outro->tipo +
                    ansi(" não é um documento de fidelidade (CUPOMCGP, RESGATECGP ou "
                         "BENEFICIOCGS): nada foi impresso"));
  }
}

void imprimirFidelidade(const OpcoesFidelidade& opcoes) {
  report::ensureQtApplication();
  const ConfiguracaoFidelidade configuracao{utf8ToAnsi(opcoes.impressora),
                                            {opcoes.logo, opcoes.alturaLogo, opcoes.larguraLogo}};
  TDados dados(std::nullopt);
  const PedidoFidelidade pedido = LerPedidoFidelidade(
      TextoEmLinhas(lerTexto(opcoes.arquivo == "-" ? "-" : ansiPath(opcoes.arquivo))), dados,
      !configuracao.impressora.empty());
  verificarDocumento(pedido);
  ImprimirPedidoFidelidade(pedido, configuracao, dados, saidaEscolhida(opcoes));
}

}  // namespace
}  // namespace bobinix::cli

// Same compiler and C++ library on both sides: errors pass through as
// exceptions.
extern "C" void bobinix_cli_imprimir_fidelidade(const bobinix::cli::OpcoesFidelidade& opcoes) {
  bobinix::cli::imprimirFidelidade(opcoes);
}
