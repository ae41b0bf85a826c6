/*
 * Links the sale component with its printer and forwards print requests to it, after checking that
 * both a printer and a sale are present.
 */
#include "sat/BxSAT.h"

#include "format/Ansi.h"
#include "sat/BxSATErro.h"
#include "sat/SATExtratoClass.h"

namespace bobinix {

TBxSAT::TBxSAT() = default;
TBxSAT::~TBxSAT() = default;

void TBxSAT::SetExtrato(TBxSATExtratoClass* extrato) {
  TBxSATExtratoClass* anterior = extrato_.get();
  if (anterior == extrato) return;
  // Stored before either printer is called, so a call back with the same printer returns at the
  // equality test above instead of recursing.
  extrato_.set(extrato);
  if (anterior && anterior->BxSAT() == this) anterior->SetBxSAT(nullptr);
  if (extrato && extrato->BxSAT() != this) extrato->SetBxSAT(this);
}

void TBxSAT::ImprimeExtratoVenda() {
  extratoParaImprimir().ImprimeExtratoVenda(nullptr);
}

void TBxSAT::ImprimeExtratoResumo() {
  extratoParaImprimir().ImprimeExtratoResumo(nullptr);
}

TBxSATExtratoClass& TBxSAT::extratoParaImprimir() const {
  if (!extrato_) throw EBxSATErro(ansi("Nenhum componente \"BxSATExtrato\" associado"));
  if (cfe_.infCFe.Id.empty()) throw EBxSATErro(ansi("Nenhum CFe carregado na memória"));
  return *extrato_.get();
}

}  // namespace bobinix
