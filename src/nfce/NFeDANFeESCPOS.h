#pragma once

// TBxNFeDANFeESCPOS: the NFC-e DANFE on a receipt printer. It writes the
// document as lines of the driver's tag language into the driver's Buffer
// and prints them: the full and the summary DANFE, the cancellation DANFE
// and the numbering-void report.

#include <string>

#include "dfe/DriverRecibo.h"
#include "nfce/NFeDANFCEClass.h"

namespace bobinix {

class TNFe;
struct TEventoNFeItem;

class TBxNFeDANFeESCPOS : public TBxNFeDANFCEClass {
 public:
  TBxNFeDANFeESCPOS();
  ~TBxNFeDANFeESCPOS() override;

  // Cleared when the driver dies.
  TBxPosPrinter* PosPrinter() const { return driver_.get(); }
  void SetPosPrinter(TBxPosPrinter* driver) { driver_.set(driver); }

  // With EmCancelamento set, the cancellation DANFE.
  void ImprimirDANFE(TNFe* nfe) override;
  // Without items; ImprimeItens is restored afterwards, also on failure.
  void ImprimirDANFEResumido(TNFe* nfe) override;
  // The DANFE of the first event loaded with the document. A document whose
  // file brought no event prints as the summary headed "NFC-e CANCELADA",
  // so that a cancelled sale never stops the monitor; a document given
  // without a bound component has no events to read and is refused.
  void ImprimirCancelamentoNFCe(TNFe* nfe) override;
  void ImprimirEVENTO(TNFe* nfe) override;
  // The bound component's InutNFe, with the emitter of the document when
  // there is one.
  void ImprimirINUTILIZACAO(TNFe* nfe) override;

  std::string ClassName() const override;

 private:
  // The full or summary DANFE; `cancelada` heads it with "NFC-e CANCELADA".
  void ImprimeVenda(TNFe* nfe, bool cancelada);
  void ImprimeResumo(TNFe* nfe, bool cancelada);
  void ImprimeEvento(const TNFe& nfe, const TEventoNFeItem& evento);

  DriverRecibo driver_;
};

}  // namespace bobinix
