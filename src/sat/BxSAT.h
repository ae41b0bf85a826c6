#pragma once

// TBxSAT: the CF-e component. It owns the sale and cancellation models and
// forwards print requests to the extrato printer linked to it. (Talking to a
// SAT device is no part of this program.)

#include "base/Link.h"
#include "sat/CFe.h"
#include "sat/CFeCanc.h"

namespace bobinix {

class TBxSATExtratoClass;

class TBxSAT : public Linkable {
 public:
  TBxSAT();
  ~TBxSAT();

  TCFe& CFe() { return cfe_; }
  const TCFe& CFe() const { return cfe_; }
  TCFeCanc& CFeCanc() { return cfeCanc_; }
  const TCFeCanc& CFeCanc() const { return cfeCanc_; }

  // Linked both ways with the printer's BxSAT: linking a printer unlinks the
  // previous one. Cleared when the printer dies.
  TBxSATExtratoClass* Extrato() const { return extrato_.get(); }
  void SetExtrato(TBxSATExtratoClass* extrato);

  // EBxSATErro without a linked printer or without a loaded sale.
  void ImprimeExtratoVenda();
  void ImprimeExtratoResumo();

 private:
  friend class TBxSATExtratoClass;  // links its end of the link to ours

  TBxSATExtratoClass& extratoParaImprimir() const;

  TCFe cfe_;
  TCFeCanc cfeCanc_;
  MutualLink<TBxSAT, TBxSATExtratoClass> extrato_{*this};
};

}  // namespace bobinix
