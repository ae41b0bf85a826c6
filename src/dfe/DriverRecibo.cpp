#include "dfe/DriverRecibo.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "base/ScopeGuard.h"

namespace bobinix {

TBxPosPrinter& DriverRecibo::Ativa() const {
  TBxPosPrinter* driver = driver_.get();
  if (!driver) throw Exception(ansi("Componente PosPrinter não associado"));
  driver->Ativar();
  return *driver;
}

void DriverRecibo::Imprime(TBxPosPrinter& driver, int copias,
                           const std::function<void()>& escreve) {
  {
    // A half-written document must not come out in front of the next one.
    const ScopeFail descarta([&driver] { driver.Buffer().Clear(); });
    escreve();
  }
  driver.Imprimir("", false, true, true, copias);
}

}  // namespace bobinix
