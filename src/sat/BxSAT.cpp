/*
 * Links the component to its extrato printer and hands print requests on to it, once a printer and
 * a sale are known to be there.
 */
#include "sat/BxSAT.h"

#include "base/Ansi.h"
#include "sat/BxSATErro.h"
#include "sat/SATExtratoClass.h"

namespace bobinix {

TBxSAT::TBxSAT() = default;
TBxSAT::~TBxSAT() = default;

void TBxSAT::SetExtrato(TBxSATExtratoClass* extrato) {
  extrato_.link(extrato ? &extrato->bxSAT_ : nullptr);
}

void TBxSAT::ImprimeExtratoVenda() {
  extratoParaImprimir().ImprimeExtratoVenda(nullptr);
}

void TBxSAT::ImprimeExtratoResumo() {
  extratoParaImprimir().ImprimeExtratoResumo(nullptr);
}

TBxSATExtratoClass& TBxSAT::extratoParaImprimir() const {
  if (!extrato_.get()) throw EBxSATErro(ansi("Nenhum componente \"BxSATExtrato\" associado"));
  // A sale counts as loaded when its access key is filled in, whatever else the model holds.
  if (cfe_.infCFe.Id.empty()) throw EBxSATErro(ansi("Nenhum CFe carregado na memória"));
  return *extrato_.get();
}

}  // namespace bobinix
