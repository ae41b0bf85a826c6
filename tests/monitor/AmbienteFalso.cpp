/*
 * Builds the engine's timers for hand firing and stands in for the page printer by recording each
 * request as a line of text. A test fires a kept timer, the engine runs a pass and calls one of
 * these routes, and the test then reads chamadas for the order of calls. The geometry and the
 * DANFe request are kept apart and hold just the latest value received.
 */
#include "AmbienteFalso.h"

#include "nfce/BxNFe.h"

namespace bobinix::test {

std::unique_ptr<Temporizador> AmbienteFalso::CriarTemporizador(std::chrono::milliseconds intervalo,
                                                               std::function<void()> aoDisparar) {
  auto temporizador = std::make_unique<TemporizadorFalso>(intervalo, std::move(aoDisparar));
  // Switching on counts as a restart, so reinicios is already 1 when the engine gets the timer;
  // tests compare against a reading taken beforehand.
  temporizador->SetEnabled(true);
  // The caller owns the timer and this pointer only observes it, so it must not be used after the
  // engine is gone. TimerSAT() and timerAtivo() rely on the order of creation.
  temporizadores.push_back(temporizador.get());
  return temporizador;
}

void ImpressoraSistemaFalsa::ImprimirExtratoCFe(TBxSAT&, TipoExtratoCFe tipo,
                                                const GeometriaRelatorio& recebida,
                                                const Configuracao&) {
  chamadas.push_back(tipo == TipoExtratoCFe::Venda ? "ExtratoCFe venda" : "ExtratoCFe resumo");
  geometria = recebida;
}

void ImpressoraSistemaFalsa::ImprimirExtratoCancelamento(TCFe&, TCFeCanc&,
                                                         const GeometriaRelatorio& recebida,
                                                         const Configuracao&) {
  chamadas.push_back("ExtratoCancelamento");
  geometria = recebida;
}

void ImpressoraSistemaFalsa::ImprimirDANFe(TBxNFe& nfe, const PedidoDANFe& recebido,
                                           const Configuracao&) {
  chamadas.push_back("DANFe IdCSC=" + nfe.Configuracoes.Geral.IdCSC() +
                     " CSC=" + nfe.Configuracoes.Geral.CSC());
  pedido = recebido;
}

void ImpressoraSistemaFalsa::ImprimirDANFeCancelada(TBxNFe&, const Configuracao&) {
  chamadas.push_back("DANFeCancelada");
}

void ImpressoraSistemaFalsa::ImprimirTEFImpressora(const std::filesystem::path& tef,
                                                   const Configuracao&) {
  chamadas.push_back("TEFImpressora " + tef.filename().string());
}

void ImpressoraSistemaFalsa::ImprimirTEFCodigoBarras(const std::filesystem::path& tef,
                                                     const Configuracao&) {
  chamadas.push_back("TEFCodigoBarras " + tef.filename().string());
}

void ImpressoraSistemaFalsa::ImprimirRelatorioFidelidade(const std::filesystem::path& relatorio,
                                                         const Configuracao&) {
  chamadas.push_back("RelatorioFidelidade " + relatorio.filename().string());
}

}  // namespace bobinix::test
