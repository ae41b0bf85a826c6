#pragma once

// The receipt-printer driver of an ESC/POS document printer (CF-e extrato,
// NFC-e DANFE): the link to it, its activation and the print run that writes
// a document into its buffer and prints it.

#include <functional>

#include "base/Link.h"
#include "posprinter/PosPrinter.h"

namespace bobinix {

class DriverRecibo {
 public:
  // Cleared when the driver dies.
  TBxPosPrinter* get() const { return driver_.get(); }
  void set(TBxPosPrinter* driver) { driver_.set(driver); }

  // The driver, activated; "Componente PosPrinter não associado" without one.
  TBxPosPrinter& Ativa() const;

  // The lines `escreve` puts into the driver's buffer, printed `copias`
  // times. A failure while writing leaves none of them behind.
  static void Imprime(TBxPosPrinter& driver, int copias, const std::function<void()>& escreve);

 private:
  Link<TBxPosPrinter> driver_;
};

}  // namespace bobinix
