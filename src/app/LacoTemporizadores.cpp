/*
 * Keeps a list of timers that the caller's loop drives: AteOProximo tells how long to sleep,
 * DispararVencidos runs the callbacks on the calling thread. Criar gives ownership to the caller
 * while the list holds raw pointers, which a timer adds and removes in its constructor and
 * destructor. The loop object must therefore outlive its timers, and with no locking all use
 * belongs on one thread.
 */
#include "app/LacoTemporizadores.h"

#include <algorithm>

namespace bobinix::app {

class LacoTemporizadores::TemporizadorLaco final : public Temporizador {
 public:
  TemporizadorLaco(LacoTemporizadores& laco, std::chrono::milliseconds intervalo,
                   std::function<void()> aoDisparar)
      : laco_(laco), intervalo_(intervalo), aoDisparar_(std::move(aoDisparar)) {
    laco_.temporizadores_.push_back(this);
    SetEnabled(true);
  }
  ~TemporizadorLaco() override { std::erase(laco_.temporizadores_, this); }

  void SetEnabled(bool ligado) override {
    ligado_ = ligado;
    // Switching on a timer that is already on restarts its full interval.
    if (ligado) vencimento_ = Relogio::now() + intervalo_;
  }
  bool Enabled() const override { return ligado_; }

  Relogio::time_point Vencimento() const { return vencimento_; }

  void DispararSeVencido(Relogio::time_point agora) {
    if (!ligado_ || agora < vencimento_) return;
    // Set before the callback, so a SetEnabled made inside it stands. Missed turns are not made
    // up: a 1000 ms timer due at 1000 but reached at 3500 fires once and is next due at 4500.
    vencimento_ = agora + intervalo_;
    aoDisparar_();
  }

 private:
  LacoTemporizadores& laco_;
  std::chrono::milliseconds intervalo_;
  std::function<void()> aoDisparar_;
  bool ligado_ = false;
  Relogio::time_point vencimento_;
};

std::unique_ptr<Temporizador> LacoTemporizadores::Criar(std::chrono::milliseconds intervalo,
                                                        std::function<void()> aoDisparar) {
  return std::make_unique<TemporizadorLaco>(*this, intervalo, std::move(aoDisparar));
}

std::chrono::milliseconds LacoTemporizadores::AteOProximo(std::chrono::milliseconds maximo) const {
  const auto agora = Relogio::now();
  std::chrono::milliseconds espera = maximo;
  for (const TemporizadorLaco* temporizador : temporizadores_) {
    if (!temporizador->Enabled()) continue;
    // Rounded up: 0.4 ms left cut down to 0 would wake the loop before the timer is due.
    const auto falta =
        std::chrono::ceil<std::chrono::milliseconds>(temporizador->Vencimento() - agora);
    espera = std::min(espera, std::max(falta, std::chrono::milliseconds(0)));
  }
  return espera;
}

void LacoTemporizadores::DispararVencidos() {
  const auto agora = Relogio::now();
  // A job may switch timers on and off: walk a copy.
  const std::vector<TemporizadorLaco*> temporizadores = temporizadores_;
  // One agora serves the whole pass, so a timer falling due during another's callback waits for
  // the next pass.
  for (TemporizadorLaco* temporizador : temporizadores) temporizador->DispararSeVencido(agora);
}

}  // namespace bobinix::app
