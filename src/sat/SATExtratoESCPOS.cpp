/*
 * Each print operation lets the base class settle the documents and the kind, then calls
 * imprime(), which builds the lines in the driver's Buffer and has them printed.
 */
#include "sat/SATExtratoESCPOS.h"

#include "base/Errors.h"
#include "format/Ansi.h"
#include "sat/SATExtratoESCPOSBlocos.h"

namespace bobinix {

void TBxSATExtratoESCPOS::ImprimeExtratoVenda(TCFe* cfe) {
  TBxSATExtratoClass::ImprimeExtratoVenda(cfe);
  imprime();
}

void TBxSATExtratoESCPOS::ImprimeExtratoResumo(TCFe* cfe) {
  TBxSATExtratoClass::ImprimeExtratoResumo(cfe);
  imprime();
}

void TBxSATExtratoESCPOS::ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc) {
  TBxSATExtratoClass::ImprimeExtratoCanc(cfe, cfeCanc);
  imprime();
}

TBxPosPrinter& TBxSATExtratoESCPOS::driverAtivo() {
  TBxPosPrinter* driver = posPrinter_.get();
  if (!driver) throw Exception(ansi("Componente PosPrinter não associado"));
  driver->Ativar();
  return *driver;
}

void TBxSATExtratoESCPOS::imprime() {
  // Fetched outside the try: with no driver, or one that fails to activate, the exception leaves
  // before a line is added.
  TBxPosPrinter& driver = driverAtivo();
  try {
    BlocosExtratoESCPOS(*this, driver).Monta();
  } catch (...) {
    // A half-built extrato must not come out in front of the next document.
    driver.Buffer().Clear();
    throw;
  }
  driver.Imprimir("", false, true, true, NumCopias());
}

}  // namespace bobinix
