#pragma once

// TBxSATExtratoESCPOS: the CF-e extrato on a receipt printer. It writes the
// full, summary or cancellation extrato as lines of the driver's tag language
// into the driver's Buffer and asks the driver to print them.

#include "dfe/DriverRecibo.h"
#include "sat/SATExtratoClass.h"

namespace bobinix {

enum class TAutoSimNao { rAuto, rSim, rNao };

class TBxSATExtratoESCPOS : public TBxSATExtratoClass {
 public:
  // rAuto: one line when the printer prints Code 128 C and the key fits.
  TAutoSimNao ImprimeChaveEmUmaLinha = TAutoSimNao::rAuto;

  // Cleared when the driver is destroyed.
  TBxPosPrinter* PosPrinter() const { return driver_.get(); }
  void SetPosPrinter(TBxPosPrinter* driver) { driver_.set(driver); }

  // Each takes its documents as the base does, then activates the driver and
  // prints; "Componente PosPrinter não associado" without a driver.
  void ImprimeExtratoVenda(TCFe* cfe) override;
  void ImprimeExtratoResumo(TCFe* cfe) override;
  void ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc) override;

 private:
  void imprime();

  DriverRecibo driver_;
};

}  // namespace bobinix
