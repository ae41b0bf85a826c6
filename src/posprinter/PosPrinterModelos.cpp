/*
 * Picks the class that builds the command bytes of a model, bound to the driver it is given. The
 * switch and TemConjuntoDeComandos list the models separately, so a new command set has to be
 * entered in both.
 */
#include "posprinter/PosPrinterModelos.h"

#include "posprinter/bematech/EscBematech.h"
#include "posprinter/epson/EscPosEpson.h"

namespace bobinix {

std::unique_ptr<TBxPosPrinterClass> CriarModelo(TBxPosPrinterModelo modelo,
                                                TBxPosPrinter& posPrinter) {
  switch (modelo) {
    case TBxPosPrinterModelo::ppEscPosEpson:
      return std::make_unique<TBxEscPosEpson>(posPrinter);
    case TBxPosPrinterModelo::ppEscBematech:
      return std::make_unique<TBxEscBematech>(posPrinter);
    default:
      return std::make_unique<TBxPosPrinterClass>(posPrinter);
  }
}

// ppTexto answers true although CriarModelo gives it the base class; ppEscVox gets the same class
// and answers false.
bool TemConjuntoDeComandos(TBxPosPrinterModelo modelo) {
  return modelo == TBxPosPrinterModelo::ppTexto || modelo == TBxPosPrinterModelo::ppEscPosEpson ||
         modelo == TBxPosPrinterModelo::ppEscBematech;
}

}  // namespace bobinix
