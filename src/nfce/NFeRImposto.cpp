// The taxes of one item for TNFeR. Each tax group is read as a whole: the
// variant inside (ICMS00, ICMSSN102, PISAliq...) supplies the fields it has.

#include <string>

#include "nfce/NFeR.h"

namespace bobinix {

using namespace nfe;

// Expects imposto to be the current group. The total is read before any tax is cut out, while the
// reader still stands on imposto itself. Taxes missing from the item keep their defaults, as with
// an item that has ISSQN and no ICMS.
void TNFeR::LeImposto(TImposto& imposto) {
  imposto.vTotTrib = Leitor.LeDecimal("vTotTrib");
  if (grupo(3, "ICMS")) LeICMS(imposto.ICMS);
  if (grupo(3, "ICMSUFDest")) LeICMSUFDest(imposto.ICMSUFDest);
  if (grupo(3, "IPI")) LeIPI(imposto.IPI);
  if (grupo(3, "II")) LeII(imposto.II);
  // These four cut their own group, since they need the group's tag as well as the suffix of its
  // fields. The ST groups keep the plain suffix: PISST holds pPIS and vPIS.
  LeContribuicao("PIS", "PIS", imposto.PIS);
  LeContribuicaoST("PISST", "PIS", imposto.PISST);
  LeContribuicao("COFINS", "COFINS", imposto.COFINS);
  LeContribuicaoST("COFINSST", "COFINS", imposto.COFINSST);
  if (grupo(3, "ISSQN")) LeISSQN(imposto.ISSQN);
}

// Does not ask which variant is present. It tries the fields of them all, so a new variant needs a
// change here only if it brings new tags.
void TNFeR::LeICMS(TICMS& icms) {
  icms.orig = Leitor.LeInteiro("orig");
  // The CST stays text so that "00" keeps both digits and differs from an empty one. CSOSN, the
  // Simples Nacional counterpart, has three digits, such as 102, and fits an integer.
  icms.CST = Leitor.LeTexto("CST");
  icms.CSOSN = Leitor.LeInteiro("CSOSN");
  icms.modBC = Leitor.LeInteiro("modBC");
  icms.pRedBC = Leitor.LeDecimal("pRedBC");
  icms.vBC = Leitor.LeDecimal("vBC");
  icms.pICMS = Leitor.LeDecimal("pICMS");
  icms.vICMS = Leitor.LeDecimal("vICMS");
  icms.vICMSOp = Leitor.LeDecimal("vICMSOp");
  icms.pDif = Leitor.LeDecimal("pDif");
  icms.vICMSDif = Leitor.LeDecimal("vICMSDif");
  icms.vBCFCP = Leitor.LeDecimal("vBCFCP");
  icms.pFCP = Leitor.LeDecimal("pFCP");
  icms.vFCP = Leitor.LeDecimal("vFCP");
  icms.modBCST = Leitor.LeInteiro("modBCST");
  icms.pMVAST = Leitor.LeDecimal("pMVAST");
  icms.pRedBCST = Leitor.LeDecimal("pRedBCST");
  icms.vBCST = Leitor.LeDecimal("vBCST");
  icms.pICMSST = Leitor.LeDecimal("pICMSST");
  icms.vICMSST = Leitor.LeDecimal("vICMSST");
  icms.vBCFCPST = Leitor.LeDecimal("vBCFCPST");
  icms.pFCPST = Leitor.LeDecimal("pFCPST");
  icms.vFCPST = Leitor.LeDecimal("vFCPST");
  icms.UFST = Leitor.LeTexto("UFST");
  icms.pBCOp = Leitor.LeDecimal("pBCOp");
  // Several tags here are extensions of shorter ones, as vBCST, vBCSTRet and vBCSTDest. They are
  // different amounts, so field and tag must be kept in step when lines are added or copied.
  icms.vBCSTRet = Leitor.LeDecimal("vBCSTRet");
  icms.pST = Leitor.LeDecimal("pST");
  icms.vICMSSubstituto = Leitor.LeDecimal("vICMSSubstituto");
  icms.vICMSSTRet = Leitor.LeDecimal("vICMSSTRet");
  icms.vBCFCPSTRet = Leitor.LeDecimal("vBCFCPSTRet");
  icms.pFCPSTRet = Leitor.LeDecimal("pFCPSTRet");
  icms.vFCPSTRet = Leitor.LeDecimal("vFCPSTRet");
  icms.vBCSTDest = Leitor.LeDecimal("vBCSTDest");
  icms.vICMSSTDest = Leitor.LeDecimal("vICMSSTDest");
  icms.pRedBCEfet = Leitor.LeDecimal("pRedBCEfet");
  icms.vBCEfet = Leitor.LeDecimal("vBCEfet");
  icms.pICMSEfet = Leitor.LeDecimal("pICMSEfet");
  icms.vICMSEfet = Leitor.LeDecimal("vICMSEfet");
  icms.vICMSDeson = Leitor.LeDecimal("vICMSDeson");
  icms.motDesICMS = Leitor.LeInteiro("motDesICMS");
  icms.pCredSN = Leitor.LeDecimal("pCredSN");
  icms.vCredICMSSN = Leitor.LeDecimal("vCredICMSSN");
}

// The split of ICMS between the states in an interstate sale to a final consumer. The shares come
// from the XML as written; nothing is calculated or checked against the rates.
void TNFeR::LeICMSUFDest(TICMSUFDest& icms) {
  icms.vBCUFDest = Leitor.LeDecimal("vBCUFDest");
  icms.vBCFCPUFDest = Leitor.LeDecimal("vBCFCPUFDest");
  icms.pFCPUFDest = Leitor.LeDecimal("pFCPUFDest");
  icms.pICMSUFDest = Leitor.LeDecimal("pICMSUFDest");
  icms.pICMSInter = Leitor.LeDecimal("pICMSInter");
  icms.pICMSInterPart = Leitor.LeDecimal("pICMSInterPart");
  icms.vFCPUFDest = Leitor.LeDecimal("vFCPUFDest");
  icms.vICMSUFDest = Leitor.LeDecimal("vICMSUFDest");
  icms.vICMSUFRemet = Leitor.LeDecimal("vICMSUFRemet");
}

// The seal and classification fields lie directly in IPI, while CST and the amounts lie in a group
// nested in it. Reading from the IPI cut reaches both without naming the inner group.
void TNFeR::LeIPI(TIPI& ipi) {
  ipi.clEnq = Leitor.LeTexto("clEnq");
  ipi.CNPJProd = Leitor.LeTexto("CNPJProd");
  ipi.cSelo = Leitor.LeTexto("cSelo");
  ipi.qSelo = Leitor.LeInteiro("qSelo");
  ipi.cEnq = Leitor.LeTexto("cEnq");
  ipi.CST = Leitor.LeTexto("CST");
  ipi.vBC = Leitor.LeDecimal("vBC");
  // The tax is stated either by base and rate or by quantity and value per unit. With qUnid 10 and
  // vUnid 0.50 the document itself brings vIPI 5.00; it is not worked out here.
  ipi.qUnid = Leitor.LeDecimal("qUnid");
  ipi.vUnid = Leitor.LeDecimal("vUnid");
  ipi.pIPI = Leitor.LeDecimal("pIPI");
  ipi.vIPI = Leitor.LeDecimal("vIPI");
}

// The amounts are copied independently; vII is not derived from the base.
void TNFeR::LeII(TII& ii) {
  ii.vBC = Leitor.LeDecimal("vBC");
  ii.vDespAdu = Leitor.LeDecimal("vDespAdu");
  ii.vII = Leitor.LeDecimal("vII");
  ii.vIOF = Leitor.LeDecimal("vIOF");
}

// PIS and COFINS differ only in the suffix of their rate and value tags.
void TNFeR::LeContribuicao(std::string_view tag, std::string_view sufixo, TContribuicao& c) {
  if (!grupo(3, tag)) return;
  const std::string s(sufixo);
  c.CST = Leitor.LeTexto("CST");
  c.vBC = Leitor.LeDecimal("vBC");
  // The suffix completes the tag: "PIS" reads pPIS and vPIS, "COFINS" reads pCOFINS and vCOFINS.
  c.pAliquota = Leitor.LeDecimal("p" + s);
  c.vValor = Leitor.LeDecimal("v" + s);
  // For taxation by quantity, which uses these two in place of base and rate.
  c.qBCProd = Leitor.LeDecimal("qBCProd");
  c.vAliqProd = Leitor.LeDecimal("vAliqProd");
}

// Here group tag and suffix differ, so both must be passed correctly: "PISST" with "PIS" cuts
// PISST but reads pPIS and vPIS.
void TNFeR::LeContribuicaoST(std::string_view tag, std::string_view sufixo, TContribuicaoST& c) {
  if (!grupo(3, tag)) return;
  const std::string s(sufixo);
  c.vBC = Leitor.LeDecimal("vBC");
  c.pAliquota = Leitor.LeDecimal("p" + s);
  c.qBCProd = Leitor.LeDecimal("qBCProd");
  c.vAliqProd = Leitor.LeDecimal("vAliqProd");
  c.vValor = Leitor.LeDecimal("v" + s);
  // The one tag that carries the ST ending again: indSomaPISST or indSomaCOFINSST.
  c.indSoma = Leitor.LeInteiro("indSoma" + s + "ST");
}

// Shares tag names such as vBC and vOutro with other groups; they are told apart only because the
// caller has cut out ISSQN first.
void TNFeR::LeISSQN(TISSQN& issqn) {
  issqn.vBC = Leitor.LeDecimal("vBC");
  issqn.vAliq = Leitor.LeDecimal("vAliq");
  issqn.vISSQN = Leitor.LeDecimal("vISSQN");
  // Not the same field as cMun below; the layout has both towns in this group.
  issqn.cMunFG = Leitor.LeInteiro("cMunFG");
  issqn.cListServ = Leitor.LeTexto("cListServ");
  issqn.cSitTrib = Leitor.LeTexto("cSitTrib");
  issqn.vDeducao = Leitor.LeDecimal("vDeducao");
  issqn.vOutro = Leitor.LeDecimal("vOutro");
  issqn.vDescIncond = Leitor.LeDecimal("vDescIncond");
  issqn.vDescCond = Leitor.LeDecimal("vDescCond");
  issqn.vISSRet = Leitor.LeDecimal("vISSRet");
  issqn.indISS = Leitor.LeInteiro("indISS");
  issqn.cServico = Leitor.LeTexto("cServico");
  issqn.cMun = Leitor.LeInteiro("cMun");
  issqn.cPais = Leitor.LeInteiro("cPais");
  issqn.nProcesso = Leitor.LeTexto("nProcesso");
  issqn.indIncentivo = Leitor.LeInteiro("indIncentivo");
}

}  // namespace bobinix
