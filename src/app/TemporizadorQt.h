#pragma once

// A monitor timer on Qt's event loop.

#include <QTimer>
#include <chrono>
#include <functional>

#include "monitor/AmbienteMonitor.h"

namespace bobinix::app {

class TemporizadorQt final : public Temporizador {
 public:
  // Created running.
  TemporizadorQt(std::chrono::milliseconds intervalo, std::function<void()> aoDisparar);

  // On is QTimer::start, which restarts the interval.
  void SetEnabled(bool ligado) override;
  bool Enabled() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace bobinix::app
