/*
 * Each print operation calls the base first because imprime reads the documents and kind that the
 * base call records.
 */
#include "sat/SATExtratoESCPOS.h"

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

void TBxSATExtratoESCPOS::imprime() {
  TBxPosPrinter& driver = driver_.Ativa();
  // The blocks are written inside the callback, so DriverRecibo::Imprime controls when the
  // driver's Buffer is filled.
  DriverRecibo::Imprime(driver, NumCopias(), [&] { BlocosExtratoESCPOS(*this, driver).Monta(); });
}

}  // namespace bobinix
