#pragma once

// The engine's host for the tests: timers fired by hand, a clock set by
// hand, a wait that only records, the settings as a plain field, and every
// job kept. Nothing waits on real time.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "monitor/AmbienteMonitor.h"
#include "monitor/ImpressoraSistema.h"

namespace bobinix::test {

class TemporizadorFalso final : public Temporizador {
 public:
  TemporizadorFalso(std::chrono::milliseconds intervaloDado, std::function<void()> aoDisparar)
      : intervalo(intervaloDado), aoDisparar_(std::move(aoDisparar)) {}
  void SetEnabled(bool ligado) override {
    ligado_ = ligado;
    if (ligado) ++reinicios;
  }
  bool Enabled() const override { return ligado_; }
  // One tick, as the event loop gives it: nothing while switched off.
  void Disparar() {
    if (ligado_) aoDisparar_();
  }

  std::chrono::milliseconds intervalo;
  int reinicios = 0;  // how often switching on restarted the interval

 private:
  std::function<void()> aoDisparar_;
  bool ligado_ = false;
};

class AmbienteFalso final : public AmbienteMonitor {
 public:
  std::unique_ptr<Temporizador> CriarTemporizador(std::chrono::milliseconds intervalo,
                                                  std::function<void()> aoDisparar) override;
  std::filesystem::file_time_type Agora() const override { return agora; }
  void Dormir(std::chrono::milliseconds duracao) override { esperas.push_back(duracao); }
  Configuracao ConfiguracaoAtual() const override { return configuracao; }
  void TrabalhoTerminado(const RegistroTrabalho& registro) override {
    trabalhos.push_back(registro);
  }
  platform::ComputerName NomeDoComputador() const override { return computador; }

  TemporizadorFalso& TimerSAT() const { return *temporizadores.at(0); }
  TemporizadorFalso& timerAtivo() const { return *temporizadores.at(1); }

  // Files written a moment ago are old enough to be taken.
  std::filesystem::file_time_type agora =
      std::filesystem::file_time_type::clock::now() + std::chrono::seconds(10);
  Configuracao configuracao;
  platform::ComputerName computador{"CAIXA1", 0};
  std::vector<std::chrono::milliseconds> esperas;
  std::vector<RegistroTrabalho> trabalhos;
  std::vector<TemporizadorFalso*> temporizadores;  // in the order the engine made them
};

// The page-printer routes, recorded instead of printed.
class ImpressoraSistemaFalsa final : public ImpressoraSistema {
 public:
  void ImprimirExtratoCFe(TBxSAT&, TipoExtratoCFe, const GeometriaRelatorio& geometria,
                          const Configuracao&) override;
  void ImprimirExtratoCancelamento(TCFe&, TCFeCanc&, const GeometriaRelatorio& geometria,
                                   const Configuracao&) override;
  void ImprimirDANFe(TBxNFe& nfe, const PedidoDANFe& pedido, const Configuracao&) override;
  void ImprimirDANFeCancelada(TBxNFe& nfe, const Configuracao&) override;
  void ImprimirTEFImpressora(const std::filesystem::path& tef, const Configuracao&) override;
  void ImprimirTEFCodigoBarras(const std::filesystem::path& tef, const Configuracao&) override;
  void ImprimirRelatorioFidelidade(const std::filesystem::path& relatorio,
                                   const Configuracao&) override;

  std::vector<std::string> chamadas;  // the operation and what it got
  GeometriaRelatorio geometria;
  PedidoDANFe pedido;
};

}  // namespace bobinix::test
