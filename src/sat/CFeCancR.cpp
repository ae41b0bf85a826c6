/*
 * Fills the cancellation model group by group; each ExtraiGrupo call selects the group that the
 * reads after it use, so a group's fields are read before the next one is selected.
 */
#include "sat/CFeCancR.h"

#include "format/Convert.h"
#include "sat/LeituraCFe.h"

namespace bobinix {

// The result is always true. A missing group leaves its fields at the defaults that Zera set.
bool TCFeCancR::LeCFeCanc() {
  cfeCanc_.Zera();
  leInfCFe();
  if (!Leitor.ExtraiGrupo(1, "ide").empty()) LeIdentificacao(Leitor, cfeCanc_.ide);
  leEmit();
  if (!Leitor.ExtraiGrupo(1, "dest").empty()) cfeCanc_.dest.CNPJCPF = Leitor.LeCNPJouCPF();
  if (!Leitor.ExtraiGrupo(1, "total").empty()) cfeCanc_.total.vCFe = Leitor.LeDecimal("vCFe");
  if (!Leitor.ExtraiGrupo(1, "infAdic").empty()) LeObsFisco(Leitor, 2, cfeCanc_.infAdic.obsFisco);
  LeSignature(Leitor, cfeCanc_.Signature);
  return true;
}

void TCFeCancR::leInfCFe() {
  if (Leitor.ExtraiGrupo(1, "infCFe").empty()) return;
  TCFeCanc::TInfCFe& inf = cfeCanc_.infCFe;
  inf.Id = ChaveDoId(Leitor.LeAtributo("Id"));
  inf.versao = Currency::fromDouble(TextoParaNumeroPadrao(Leitor.LeAtributo("versao"), 0));
  // Stored as written, while Id above goes through ChaveDoId; compare the two keys only after
  // bringing them to one form.
  inf.chCanc = Leitor.LeAtributo("chCanc");
  // The first dEmi and hEmi of the group: the cancelled sale's, before ide.
  LeDataHoraEmissao(Leitor, inf);
}

void TCFeCancR::leEmit() {
  if (Leitor.ExtraiGrupo(1, "emit").empty()) return;
  TCFeCanc::TEmit& emit = cfeCanc_.emit;
  emit.CNPJ = Leitor.LeCNPJouCPF();
  emit.xNome = Leitor.LeTexto("xNome");
  emit.xFant = Leitor.LeTexto("xFant");
  emit.IE = Leitor.LeTexto("IE");
  emit.IM = Leitor.LeTexto("IM");
  LeEnderEmit(Leitor, emit.enderEmit);
}

}  // namespace bobinix
