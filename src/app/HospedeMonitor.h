#pragma once

// The monitor engine hosted by the window: Qt timers, the file clock, the
// blocking TIMER_TEF wait, the settings read from the window's controls at
// the moment a job runs, and every finished job handed to the window.

#include <filesystem>
#include <functional>
#include <memory>

#include "monitor/AmbienteMonitor.h"
#include "monitor/ImpressoraSistema.h"
#include "monitor/MonitorTrabalhos.h"

namespace bobinix::app {

class HospedeMonitor final : public AmbienteMonitor {
 public:
  using LeitorConfiguracao = std::function<Configuracao()>;
  using AoTerminar = std::function<void(const RegistroTrabalho&)>;

  // The pollers start at once.
  HospedeMonitor(const std::filesystem::path& pasta,
                 std::unique_ptr<ImpressoraSistema> impressoraSistema,
                 LeitorConfiguracao configuracao, AoTerminar aoTerminar);

  std::unique_ptr<Temporizador> CriarTemporizador(std::chrono::milliseconds intervalo,
                                                  std::function<void()> aoDisparar) override;
  std::filesystem::file_time_type Agora() const override;
  void Dormir(std::chrono::milliseconds duracao) override;
  Configuracao ConfiguracaoAtual() const override { return configuracao_(); }
  void TrabalhoTerminado(const RegistroTrabalho& registro) override { aoTerminar_(registro); }

  MonitorTrabalhos& Monitor() { return monitor_; }
  ImpressoraSistema& Impressora() { return *impressoraSistema_; }

 private:
  LeitorConfiguracao configuracao_;
  AoTerminar aoTerminar_;
  std::unique_ptr<ImpressoraSistema> impressoraSistema_;
  MonitorTrabalhos monitor_;  // made last: its timers call the members above
};

}  // namespace bobinix::app
