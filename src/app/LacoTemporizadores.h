#pragma once

// Timers of the headless service's own loop: it asks when the next one is
// due, sleeps until then, and fires those that are due.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "monitor/AmbienteMonitor.h"

namespace bobinix::app {

class LacoTemporizadores {
 public:
  using Relogio = std::chrono::steady_clock;

  std::unique_ptr<Temporizador> Criar(std::chrono::milliseconds intervalo,
                                      std::function<void()> aoDisparar);
  // How long until the next switched-on timer is due (zero when one is due
  // already); maximo when none is on.
  std::chrono::milliseconds AteOProximo(std::chrono::milliseconds maximo) const;
  // Runs every switched-on timer that is due, once.
  void DispararVencidos();

 private:
  class TemporizadorLaco;
  std::vector<TemporizadorLaco*> temporizadores_;
};

}  // namespace bobinix::app
