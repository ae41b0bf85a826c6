// The reports module's side of the report route: the window's report
// printers, set up as the monitor's page-printer routes set them.

#include "cli/RelatorioDocumentos.h"

#include "base/Ansi.h"
#include "cli/RotaRelatorio.h"
#include "monitor/ComponentesMonitor.h"
#include "monitor/RelatoriosMonitor.h"
#include "monitor/TrabalhosFiscais.h"
#include "platform/Files.h"

namespace bobinix::cli {
namespace {

// Prints a CF-e through the page layout. The lambda captures locals by reference, which is sound
// because imprimirRelatorio runs it before returning; DestinoPreparado is passed by reference so
// that the pages can be diverted to a file.
void imprimirRelatorioCfe(const OpcoesCfe& opcoes) {
  ComponentesMonitor componentes;
  RelatoriosMonitor relatorios;
  TBxSAT& sat = componentes.BxSAT1;
  carregarCfe(sat, opcoes);
  TBxSATExtratoReport& extrato = relatorios.BxSATExtratoReport1;
  // The flags are negative here: the side QR code and logo are on unless refused, whereas the
  // NFC-e report below has them off unless requested.
  extrato.ImprimeQRCodeLateral = !opcoes.semQrLateral;
  extrato.ImprimeLogoLateral = !opcoes.semLogoLateral;
  GeometriaRelatorio geometria;
  // Without --paper-width this stays without a value, so the geometry asks for no particular
  // width.
  geometria.LarguraBobina = larguraPedida(opcoes.relatorio);
  imprimirRelatorio(opcoes.relatorio, quantidadeDeCopias(opcoes.impressora), extrato,
                    extrato.DestinoPreparado, [&] {
                      // A cancellation file decides the layout by itself; --summary has no effect
                      // in that branch.
                      if (!opcoes.cancelamento.empty()) {
                        relatorios.ImprimirExtratoCancelamento(sat.CFe(), sat.CFeCanc(), geometria);
                      } else {
                        relatorios.ImprimirExtratoCFe(
                            sat, opcoes.resumo ? TipoExtratoCFe::Resumo : TipoExtratoCFe::Venda,
                            geometria);
                      }
                    });
}

// An offline document without protocol prints both copies.
void imprimirRelatorioNfce(const OpcoesNfce& opcoes) {
  // These objects must outlive imprimirRelatorio, since the lambda prints from them by reference.
  ComponentesMonitor componentes;
  RelatoriosMonitor relatorios;
  TBxNFe& componente = componentes.BxNFe1;
  carregarNfce(componente, ansiPath(opcoes.arquivo), opcoes.cancelada);
  avisarSeFaltaCSC(componente);
  componente.Configuracoes.Geral.SetIdCSC(opcoes.idCSC);
  componente.Configuracoes.Geral.SetCSC(opcoes.csc);
  TBxNFeDANFCeReport& danfe = relatorios.BxNFeDANFCeReport1;
  danfe.ImprimeQRCodeLateral = opcoes.qrLateral;
  danfe.ImprimeLogoLateral = opcoes.logoLateral;
  // Without a typed width, value_or puts back the width that the report already had.
  danfe.LarguraBobina = larguraPedida(opcoes.relatorio).value_or(danfe.LarguraBobina);
  PedidoDANFe pedido;
  pedido.resumido = opcoes.resumo;
  // Only the first note decides whether two copies are printed.
  pedido.duasVias = ContingenciaSemProtocolo(componente.NotasFiscais.Items(0).NFe);
  imprimirRelatorio(opcoes.relatorio, quantidadeDeCopias(opcoes.impressora), danfe,
                    danfe.DestinoPreparado, [&] {
                      // The cancelled layout does not receive pedido, so the summary and two-copy
                      // choices apply only to the other branch.
                      if (opcoes.cancelada) {
                        relatorios.ImprimirDANFeCancelada(componente);
                      } else {
                        relatorios.ImprimirDANFe(componente, pedido, "");
                      }
                    });
}

}  // namespace
}  // namespace bobinix::cli

// Same compiler and C++ library on both sides: errors pass through as
// exceptions.
extern "C" void bobinix_cli_imprimir_relatorio_cfe(const bobinix::cli::OpcoesCfe& opcoes) {
  bobinix::cli::imprimirRelatorioCfe(opcoes);
}

// C linkage keeps the symbol name unmangled, so that the command can look it up with the text in
// kImprimirRelatorioNfce. Renaming just one of them still compiles but breaks the lookup at run
// time.
extern "C" void bobinix_cli_imprimir_relatorio_nfce(const bobinix::cli::OpcoesNfce& opcoes) {
  bobinix::cli::imprimirRelatorioNfce(opcoes);
}
