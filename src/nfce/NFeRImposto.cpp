// The taxes of one item for TNFeR. Each tax group is read as a whole: the
// variant inside (ICMS00, ICMSSN102, PISAliq...) supplies the fields it has.

#include <string>

#include "nfce/NFeR.h"

namespace bobinix {

using namespace nfe;

// Expects the imposto group to be the current one. Taxes that are absent leave their part of the
// model untouched, so an item may carry ICMS or ISSQN without any flag saying which.
void TNFeR::LeImposto(TImposto& imposto) {
  // Read before the first level 3 cut, because vTotTrib belongs to imposto itself and not to one
  // of the taxes.
  imposto.vTotTrib = decimal("vTotTrib");
  if (grupo(3, "ICMS")) LeICMS(imposto.ICMS);
  if (grupo(3, "ICMSUFDest")) LeICMSUFDest(imposto.ICMSUFDest);
  if (grupo(3, "IPI")) LeIPI(imposto.IPI);
  if (grupo(3, "II")) LeII(imposto.II);
  LeContribuicao("PIS", "PIS", imposto.PIS);
  // The group is PISST but its rate and value tags are still pPIS and vPIS, which is why tag and
  // suffix are passed separately. The COFINS pair below works the same way.
  LeContribuicaoST("PISST", "PIS", imposto.PISST);
  LeContribuicao("COFINS", "COFINS", imposto.COFINS);
  LeContribuicaoST("COFINSST", "COFINS", imposto.COFINSST);
  if (grupo(3, "ISSQN")) LeISSQN(imposto.ISSQN);
}

// Reads the ICMS group cut by LeImposto without cutting the variant inside it, so adding a variant
// needs new lines only for tags not yet listed.
void TNFeR::LeICMS(TICMS& icms) {
  icms.orig = inteiro("orig");
  // CST is kept as text, so "00" keeps both digits, while CSOSN is a number such as 102.
  icms.CST = texto("CST");
  icms.CSOSN = inteiro("CSOSN");
  icms.modBC = inteiro("modBC");
  icms.pRedBC = decimal("pRedBC");
  icms.vBC = decimal("vBC");
  icms.pICMS = decimal("pICMS");
  icms.vICMS = decimal("vICMS");
  icms.vICMSOp = decimal("vICMSOp");
  icms.pDif = decimal("pDif");
  icms.vICMSDif = decimal("vICMSDif");
  icms.vBCFCP = decimal("vBCFCP");
  icms.pFCP = decimal("pFCP");
  icms.vFCP = decimal("vFCP");
  icms.modBCST = inteiro("modBCST");
  icms.pMVAST = decimal("pMVAST");
  icms.pRedBCST = decimal("pRedBCST");
  icms.vBCST = decimal("vBCST");
  icms.pICMSST = decimal("pICMSST");
  icms.vICMSST = decimal("vICMSST");
  icms.vBCFCPST = decimal("vBCFCPST");
  icms.pFCPST = decimal("pFCPST");
  icms.vFCPST = decimal("vFCPST");
  icms.UFST = texto("UFST");
  icms.pBCOp = decimal("pBCOp");
  icms.vBCSTRet = decimal("vBCSTRet");
  icms.pST = decimal("pST");
  icms.vICMSSubstituto = decimal("vICMSSubstituto");
  icms.vICMSSTRet = decimal("vICMSSTRet");
  icms.vBCFCPSTRet = decimal("vBCFCPSTRet");
  icms.pFCPSTRet = decimal("pFCPSTRet");
  icms.vFCPSTRet = decimal("vFCPSTRet");
  icms.vBCSTDest = decimal("vBCSTDest");
  icms.vICMSSTDest = decimal("vICMSSTDest");
  icms.pRedBCEfet = decimal("pRedBCEfet");
  icms.vBCEfet = decimal("vBCEfet");
  icms.pICMSEfet = decimal("pICMSEfet");
  icms.vICMSEfet = decimal("vICMSEfet");
  icms.vICMSDeson = decimal("vICMSDeson");
  icms.motDesICMS = inteiro("motDesICMS");
  icms.pCredSN = decimal("pCredSN");
  icms.vCredICMSSN = decimal("vCredICMSSN");
}

// ICMSUFDest is a group beside ICMS, not inside it, so it needs the separate cut made by
// LeImposto.
void TNFeR::LeICMSUFDest(TICMSUFDest& icms) {
  icms.vBCUFDest = decimal("vBCUFDest");
  icms.vBCFCPUFDest = decimal("vBCFCPUFDest");
  icms.pFCPUFDest = decimal("pFCPUFDest");
  icms.pICMSUFDest = decimal("pICMSUFDest");
  icms.pICMSInter = decimal("pICMSInter");
  icms.pICMSInterPart = decimal("pICMSInterPart");
  icms.vFCPUFDest = decimal("vFCPUFDest");
  icms.vICMSUFDest = decimal("vICMSUFDest");
  icms.vICMSUFRemet = decimal("vICMSUFRemet");
}

// clEnq, cSelo and cEnq sit directly in IPI, while CST and the amounts sit one level deeper; a
// single cut of IPI serves both.
void TNFeR::LeIPI(TIPI& ipi) {
  ipi.clEnq = texto("clEnq");
  ipi.CNPJProd = texto("CNPJProd");
  ipi.cSelo = texto("cSelo");
  ipi.qSelo = inteiro("qSelo");
  ipi.cEnq = texto("cEnq");
  ipi.CST = texto("CST");
  ipi.vBC = decimal("vBC");
  ipi.qUnid = decimal("qUnid");
  ipi.vUnid = decimal("vUnid");
  ipi.pIPI = decimal("pIPI");
  ipi.vIPI = decimal("vIPI");
}

// vBC is also a tag of other taxes, so this relies on LeImposto having just cut II.
void TNFeR::LeII(TII& ii) {
  ii.vBC = decimal("vBC");
  ii.vDespAdu = decimal("vDespAdu");
  ii.vII = decimal("vII");
  ii.vIOF = decimal("vIOF");
}

// PIS and COFINS differ only in the suffix of their rate and value tags.
void TNFeR::LeContribuicao(std::string_view tag, std::string_view sufixo, TContribuicao& c) {
  // Cuts its own group, unlike LeICMS and LeIPI, because the tag varies by call; when it is
  // absent, c is not changed.
  if (!grupo(3, tag)) return;
  // A string copy is needed because the prefixes below are joined with +, which a string_view does
  // not offer.
  const std::string s(sufixo);
  c.CST = texto("CST");
  c.vBC = decimal("vBC");
  // With suffix COFINS this reads pCOFINS, and the next line vCOFINS.
  c.pAliquota = decimal("p" + s);
  c.vValor = decimal("v" + s);
  // Rate by percentage and rate by quantity are both read, whichever the variant carries.
  c.qBCProd = decimal("qBCProd");
  c.vAliqProd = decimal("vAliqProd");
}

// Like LeContribuicao but with no CST to read, and with the extra indSoma flag.
void TNFeR::LeContribuicaoST(std::string_view tag, std::string_view sufixo, TContribuicaoST& c) {
  if (!grupo(3, tag)) return;
  const std::string s(sufixo);
  c.vBC = decimal("vBC");
  c.pAliquota = decimal("p" + s);
  c.qBCProd = decimal("qBCProd");
  c.vAliqProd = decimal("vAliqProd");
  c.vValor = decimal("v" + s);
  // Here the ST is part of the tag name, giving indSomaPISST or indSomaCOFINSST, unlike the rate
  // and value tags above.
  c.indSoma = inteiro("indSoma" + s + "ST");
}

// Tags such as cMunFG and vBC also occur elsewhere in the invoice; the ISSQN cut made by LeImposto
// is what keeps them apart.
void TNFeR::LeISSQN(TISSQN& issqn) {
  issqn.vBC = decimal("vBC");
  issqn.vAliq = decimal("vAliq");
  issqn.vISSQN = decimal("vISSQN");
  issqn.cMunFG = inteiro("cMunFG");
  issqn.cListServ = texto("cListServ");
  issqn.cSitTrib = texto("cSitTrib");
  issqn.vDeducao = decimal("vDeducao");
  issqn.vOutro = decimal("vOutro");
  issqn.vDescIncond = decimal("vDescIncond");
  issqn.vDescCond = decimal("vDescCond");
  issqn.vISSRet = decimal("vISSRet");
  issqn.indISS = inteiro("indISS");
  issqn.cServico = texto("cServico");
  issqn.cMun = inteiro("cMun");
  issqn.cPais = inteiro("cPais");
  issqn.nProcesso = texto("nProcesso");
  issqn.indIncentivo = inteiro("indIncentivo");
}

}  // namespace bobinix
