#pragma once

#include <memory>

#include "posprinter/PosPrinterClass.h"
#include "posprinter/PosPrinterTypes.h"

namespace bobinix {

// The model object of a Modelo value. Models without a command set of their
// own get the plain-text model.
std::unique_ptr<TBxPosPrinterClass> CriarModelo(TBxPosPrinterModelo modelo,
                                                TBxPosPrinter& posPrinter);
bool TemConjuntoDeComandos(TBxPosPrinterModelo modelo);

}  // namespace bobinix
