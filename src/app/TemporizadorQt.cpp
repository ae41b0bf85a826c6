/*
 * Connects the callback before starting the timer, so a running timer has its receiver; it fires
 * while Qt's event loop runs.
 */
#include "app/TemporizadorQt.h"

namespace bobinix::app {

TemporizadorQt::TemporizadorQt(std::chrono::milliseconds intervalo,
                               std::function<void()> aoDisparar) {
  timer_.setInterval(intervalo);
  QObject::connect(&timer_, &QTimer::timeout, std::move(aoDisparar));
  timer_.start();
}

void TemporizadorQt::SetEnabled(bool ligado) {
  if (ligado) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace bobinix::app
