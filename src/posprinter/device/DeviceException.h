#pragma once

#include "posprinter/PosPrinterException.h"

namespace bobinix {

// Errors of the output port with the device's own texts ("Porta não
// definida", "Impressora não encontrada [...]"); errors the system reports
// while the port is used (file, serial, socket, spooler) keep their classes.
class EBxDeviceException : public EPosPrinterException {
 public:
  using EPosPrinterException::EPosPrinterException;
};

}  // namespace bobinix
