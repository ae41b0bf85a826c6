/*
 * Supplies the monitor engine with its surroundings: it passes itself to monitor_, which calls
 * back for timers, time, waits, settings and finished jobs.
 */
#include "app/HospedeMonitor.h"

#include <thread>

#include "app/TemporizadorQt.h"

namespace bobinix::app {

// monitor_ gets *this before this constructor has finished; the base is complete by then, so
// virtual calls already reach the overrides here.
HospedeMonitor::HospedeMonitor(const std::filesystem::path& pasta,
                               std::unique_ptr<ImpressoraSistema> impressoraSistema,
                               LeitorConfiguracao configuracao, AoTerminar aoTerminar)
    : configuracao_(std::move(configuracao)),
      aoTerminar_(std::move(aoTerminar)),
      impressoraSistema_(std::move(impressoraSistema)),
      monitor_(pasta, *this, *impressoraSistema_) {}

std::unique_ptr<Temporizador> HospedeMonitor::CriarTemporizador(std::chrono::milliseconds intervalo,
                                                                std::function<void()> aoDisparar) {
  return std::make_unique<TemporizadorQt>(intervalo, std::move(aoDisparar));
}

std::filesystem::file_time_type HospedeMonitor::Agora() const {
  // The file clock's values compare directly with a file's last_write_time.
  return std::filesystem::file_time_type::clock::now();
}

// The window and both timers wait with it, as they did in the original.
void HospedeMonitor::Dormir(std::chrono::milliseconds duracao) {
  std::this_thread::sleep_for(duracao);
}

}  // namespace bobinix::app
