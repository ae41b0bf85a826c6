#pragma once

// TBxNFeDANFeESCPOS: the NFC-e DANFE on a receipt printer. It writes the
// document as lines of the driver's tag language into the driver's Buffer
// and prints them: the full and the summary DANFE, the cancellation DANFE
// and the numbering-void report.

#include <string>

#include "base/Link.h"
#include "nfce/NFeDANFCEClass.h"

namespace bobinix {

class TBxPosPrinter;
class TNFe;
struct TEventoNFeItem;

class TBxNFeDANFeESCPOS : public TBxNFeDANFCEClass {
 public:
  TBxNFeDANFeESCPOS();
  ~TBxNFeDANFeESCPOS() override;

  // Cleared when the driver dies.
  TBxPosPrinter* PosPrinter() const { return posPrinter_.get(); }
  void SetPosPrinter(TBxPosPrinter* driver);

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

  // The document's own QR text, else one built from its data and the
  // component's CSC.
  std::string ConteudoQRCodeNFCe(const TNFe& nfe) const;
  // The address where the key is looked up: the document's, else the
  // state's from the service table.
  std::string URLConsultaNFCe(const TNFe& nfe) const;

 private:
  TBxPosPrinter& AtivaPosPrinter();
  TBxNFe& ComponenteParaURL() const;
  // The full or summary DANFE; `cancelada` heads it with "NFC-e CANCELADA".
  void ImprimeVenda(TNFe* nfe, bool cancelada);
  void ImprimeResumo(TNFe* nfe, bool cancelada);
  void ImprimeEvento(const TNFe& nfe, const TEventoNFeItem& evento);

  Link<TBxPosPrinter> posPrinter_;
};

}  // namespace bobinix
