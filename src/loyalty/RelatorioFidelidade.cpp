/*
 * Takes a loyalty request from its file through reading, layout and output to its answer. A
 * refused request turns back before any layout is made; the others go to a visitor that picks the
 * form by the type of document held. Each form is built with the current time, filled, prepared
 * and handed to the output callback, so one path serves a printer or a file. The answer comes
 * last, once printing has returned without an exception.
 */
#include "loyalty/RelatorioFidelidade.h"

#include <exception>

#include "base/Ansi.h"
#include "loyalty/ArquivoRelatorio.h"
#include "loyalty/ImprimeBeneficioCGS.h"
#include "loyalty/ImprimeCupomCGP.h"
#include "loyalty/ImprimeCupomCGP2.h"
#include "loyalty/ImprimeResgateCGP.h"
#include "monitor/PastaTrabalhos.h"
#include "monitor/TrabalhosTexto.h"
#include "report/PrinterOutput.h"

namespace bobinix {
namespace {

// Each document through its form; the form lives for this one print.
class ImpressaoPedido {
 public:
  ImpressaoPedido(const ConfiguracaoFidelidade& configuracao, TDados& dados,
                  const SaidaRelatorio& saida, bool mostraDialogo)
      : configuracao_(configuracao),
        dados_(dados),
        saida_(saida),
        opcoes_{configuracao.impressora, 1, mostraDialogo} {}

  // These two empty overloads let std::visit accept documents that have nothing to print. They
  // differ later: the monitor's handler reports a refusal, while a request without a document goes
  // on to be answered.
  void operator()(const PedidoRecusado&) const {}
  void operator()(const PedidoSemDocumento&) const {}

  void operator()(const PedidoCupom& cupom) const {
    if (cupom.Modelo2()) {
      TimprimeCupomCGP2 formulario(dados_.Agora());
      // Model 2 receives the whole logo setting, height and width included; the other layouts
      // receive only the image path. The configured size therefore has no effect on them.
      formulario.CarregaDados(cupom, configuracao_.logo);
      imprimir(formulario.rlrprtCupom);
    } else {
      TimprimeCupomCGP formulario(dados_.Agora());
      formulario.CarregaDados(cupom, configuracao_.logo.arquivo);
      imprimir(formulario.rlrprtCupom);
    }
  }

  void operator()(const PedidoResgate& resgate) const {
    TimprimeResgateCGP formulario(dados_, dados_.Agora());
    formulario.CarregaDados(resgate, configuracao_.logo.arquivo);
    imprimir(formulario.rlrprtResgate);
  }

  void operator()(const PedidoBeneficio& beneficio) const {
    TImprimeBeneficioCGS formulario(dados_.Agora());
    formulario.CarregaDados(beneficio, configuracao_.logo.arquivo);
    imprimir(formulario.rlrprtCupom);
  }

 private:
  // The report belongs to a form that is local to the calling overload, so preparing and output
  // must both finish in this call, while the form still exists.
  void imprimir(report::Report& relatorio) const { saida_(relatorio.prepare(), opcoes_); }

  // Held by reference: the visitor is a temporary inside ImprimirPedidoFidelidade and must not
  // outlive that call's arguments.
  const ConfiguracaoFidelidade& configuracao_;
  TDados& dados_;
  const SaidaRelatorio& saida_;
  report::PrintOptions opcoes_;
};

}  // namespace

void ImprimirNaImpressora(const report::PreparedReport& documento,
                          const report::PrintOptions& opcoes) {
  report::printReport(documento, opcoes);
}

std::string ErroAoExibir(const std::exception& erro) {
  // Only the fixed text is converted; the exception's own text is appended as it comes.
  return ansi("Erro ao tentar exibir a tela!\r\nErro:") + erro.what();
}

ConfiguracaoFidelidade ConfiguracaoDoMonitor(const Configuracao& configuracao,
                                             const std::filesystem::path& pasta) {
  ConfiguracaoFidelidade fidelidade;
  fidelidade.impressora = configuracao.edtImpressora;
  // Without this test an empty setting would be resolved as a file name in the folder. An empty
  // path stays empty and so means no logo file was configured.
  if (!configuracao.edtLogoFidel.empty()) {
    fidelidade.logo.arquivo = PastaTrabalhos(pasta).ArquivoConfigurado(configuracao.edtLogoFidel);
  }
  fidelidade.logo.altura = configuracao.edtImgFidelAlt;
  fidelidade.logo.comprimento = configuracao.edtImgFidelComp;
  return fidelidade;
}

void ImprimirPedidoFidelidade(const PedidoFidelidade& pedido,
                              const ConfiguracaoFidelidade& configuracao, TDados& dados,
                              const SaidaRelatorio& saida) {
  std::visit(ImpressaoPedido(configuracao, dados, saida, pedido.mostraDialogo), pedido.documento);
}

std::optional<PedidoNaoAtendido> ImprimirRelatorioFidelidade(const std::filesystem::path& relatorio,
                                                             const Configuracao& configuracao,
                                                             TDados& dados,
                                                             const SaidaRelatorio& saida) {
  const std::filesystem::path pasta = relatorio.parent_path();
  const std::filesystem::path trabalho = pasta / kTrabalhoRelatorio;
  // Taking and reading the file stay outside the try block, so their errors reach the caller
  // instead of becoming a PedidoNaoAtendido. The last argument tells the reader whether a printer
  // is configured.
  const PedidoFidelidade pedido = LerPedidoFidelidade(TomarRelatorio(relatorio, trabalho), dados,
                                                      !configuracao.edtImpressora.empty());
  if (const auto* recusa = std::get_if<PedidoRecusado>(&pedido.documento)) {
    return PedidoNaoAtendido{PedidoNaoAtendido::Motivo::Recusado, recusa->erro};
  }
  // Covers the settings as well as the layouts and the output: any std::exception from them
  // becomes a result of kind Erro.
  try {
    ImprimirPedidoFidelidade(pedido, ConfiguracaoDoMonitor(configuracao, pasta), dados, saida);
  } catch (const std::exception& erro) {
    return PedidoNaoAtendido{PedidoNaoAtendido::Motivo::Erro, ErroAoExibir(erro)};
  }
  // Both early returns above skip this step, which is what keeps a refused or failed request
  // unanswered.
  ResponderRelatorio(trabalho);
  return std::nullopt;
}

}  // namespace bobinix
