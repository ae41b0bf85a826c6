/*
 * Fills the sale model from the CF-e XML, group by group. grupo selects a group in the reader and
 * the reads after it take their values from there, so a group's own fields are read before its
 * inner groups are selected. infCFe comes first because its versao decides whether CEST is read
 * and where obsFisco is looked for. Items are read with the reader limited to one item's text at a
 * time. A document without nserieSAT is laid over the data already in the model.
 */
#include "sat/CFeR.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "base/ScopeGuard.h"
#include "dfe/PecasDosItens.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "sat/LeituraCFe.h"
#include "xml/TagSearch.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;
// A raw Currency counts ten-thousandths: 700 is 0.07 and 800 is 0.08.
constexpr Currency kVersao007 = Currency::fromRaw(700);
constexpr Currency kVersao008 = Currency::fromRaw(800);

// Callers pass the field's current value as padrao, so an attribute that is missing or not a
// number leaves the field as it was.
Currency decimalOuPadrao(std::string_view texto, Currency padrao) {
  return Currency::fromDouble(TextoParaNumeroPadrao(texto, padrao.toDouble()));
}

// Blank means nothing but white space. A text that is kept is stored as read, not trimmed.
void mantemSeEmBranco(std::string& campo, std::string lido) {
  if (!trim(lido).empty()) campo = std::move(lido);
}

// The items lie between the first item and the totals; no items without totals.
std::string_view trechoDosItens(std::string_view xml) {
  const size_t inicio = findElement(xml, "det");
  const size_t total = xml.find("<total");
  // The last test also keeps total - inicio from wrapping round, as both are unsigned: a first det
  // at 900 and a "<total" at 400 give no items.
  if (inicio == npos || total == npos || total < inicio) return {};
  return xml.substr(inicio, total - inicio);
}

// The item number is what a CF-e item prints: one that is missing or not a
// number is refused.
int numeroDoItem(std::string_view nItem) {
  if (const auto numero = tryStrToInt(nItem)) return *numero;
  throw EConvertError(ansi("Item do CF-e com número inválido: nItem=\"") + std::string(nItem) +
                      "\"");
}

}  // namespace

// The result is always true; a refused document shows as an exception, and what was read before it
// stays in the model.
bool TCFeR::LeCFe() {
  const std::string& xml = Leitor.Arquivo();
  // Only a document the SAT completed replaces the model; the rest fill it.
  if (findElement(xml, "nserieSAT") != npos) cfe_.Zera();

  leInfCFe();
  leIde();
  leEmit();
  leDest();
  leEntrega();
  leItens();
  leTotal();
  lePgto();
  leInfAdic();
  leObsFiscoForaDeInfAdic();
  LeSignature(Leitor, cfe_.Signature);
  return true;
}

// False for a missing or empty group. ocorrencia counts from 1, which lets callers loop until the
// first one that is not there.
bool TCFeR::grupo(int nivel, std::string_view tag, int ocorrencia) {
  return !Leitor.ExtraiGrupo(nivel, tag, {}, ocorrencia).empty();
}

void TCFeR::leInfCFe() {
  if (!grupo(1, "infCFe")) return;
  TInfCFe& inf = cfe_.infCFe;
  // Id is assigned whatever the attribute holds, while the three versions below keep their old
  // value when theirs cannot be read.
  inf.Id = ChaveDoId(Leitor.LeAtributo("Id"));
  inf.versao = decimalOuPadrao(Leitor.LeAtributo("versao"), inf.versao);
  inf.versaoSB = tryStrToInt(Leitor.LeAtributo("versaoSB")).value_or(inf.versaoSB);
  inf.versaoDadosEnt = decimalOuPadrao(Leitor.LeAtributo("versaoDadosEnt"), inf.versaoDadosEnt);
}

void TCFeR::leIde() {
  if (!grupo(1, "ide")) return;
  LeIdentificacao(Leitor, cfe_.ide);
  // Read apart from LeIdentificacao, which the cancellation shares, because only a sale has tpAmb.
  cfe_.ide.tpAmb = Leitor.LeCodigo("tpAmb", kCodigosTipoAmbiente);
}

void TCFeR::leEmit() {
  if (!grupo(1, "emit")) return;
  TEmit& emit = cfe_.emit;
  // An emitter already in the model survives blank tags here. That matters only without nserieSAT,
  // since otherwise Zera has just emptied emit.
  mantemSeEmBranco(emit.CNPJ, Leitor.LeCNPJouCPF());
  mantemSeEmBranco(emit.xNome, Leitor.LeTexto("xNome"));
  mantemSeEmBranco(emit.xFant, Leitor.LeTexto("xFant"));
  mantemSeEmBranco(emit.IE, Leitor.LeTexto("IE"));
  mantemSeEmBranco(emit.IM, Leitor.LeTexto("IM"));
  // The test for an empty code keeps the regime already set. Without it the empty code would be
  // looked up, not found, and read as the list's first value, RTRegimeNormal. The two codes below
  // follow the same rule.
  if (const std::string codigo = Leitor.LeTexto("cRegTrib"); !codigo.empty())
    emit.cRegTrib = EnumDoCodigo(codigo, kCodigosRegTrib);
  if (const std::string codigo = Leitor.LeTexto("cRegTribISSQN"); !codigo.empty())
    emit.cRegTribISSQN = EnumDoCodigo(codigo, kCodigosRegTribISSQN);
  if (const std::string codigo = Leitor.LeTexto("indRatISSQN"); !codigo.empty())
    emit.indRatISSQN = EnumDoCodigo(codigo, kCodigosIndRatISSQN);
  LeEnderEmit(Leitor, emit.enderEmit);
}

void TCFeR::leDest() {
  if (!grupo(1, "dest")) return;
  // Unlike the emitter's, these fields are overwritten even by blank tags once the group is there.
  cfe_.dest.CNPJCPF = Leitor.LeCNPJouCPF();
  cfe_.dest.xNome = Leitor.LeTexto("xNome");
}

void TCFeR::leEntrega() {
  if (!grupo(1, "entrega")) return;
  TEntrega& entrega = cfe_.entrega;
  entrega.xLgr = Leitor.LeTexto("xLgr");
  entrega.nro = Leitor.LeTexto("nro");
  entrega.xCpl = Leitor.LeTexto("xCpl");
  entrega.xBairro = Leitor.LeTexto("xBairro");
  entrega.xMun = Leitor.LeTexto("xMun");
  entrega.UF = Leitor.LeTexto("UF");
}

// The guard lifts the limit on every way out, also when an item is refused, so that leTotal and
// the groups after it search the whole document again.
void TCFeR::leItens() {
  // Each item is read within its own part of the document, so a long
  // receipt costs no more per item than a short one.
  const ScopeExit liberaArquivo([this] { Leitor.LiberaArquivo(); });
  const std::string_view documento = Leitor.Arquivo();
  for (const std::string_view item : PecasDosItens(trechoDosItens(documento))) {
    // The item is a view into documento, so subtracting the pointers gives its offset: an item
    // that starts 500 characters in gives 500. A copied item would make this subtraction
    // meaningless.
    Leitor.LimitaArquivo(static_cast<size_t>(item.data() - documento.data()), item.size());
    leItem();
  }
}

void TCFeR::leItem() {
  // The piece starts with the item's start tag: a det that never closes is
  // refused here, not printed as an empty item.
  grupo(1, "det");
  // Checked before Add, so a refused item leaves no half-filled entry in det.
  const int nItem = numeroDoItem(Leitor.LeAtributo("nItem"));
  // Added behind what det already holds: without nserieSAT, items from before stay in front of the
  // new ones.
  TDetCollectionItem& det = cfe_.det.Add();
  det.nItem = nItem;
  det.infAdProd = Leitor.LeTexto("infAdProd");
  // prod and imposto are both level 2, inside the det selected at level 1, so imposto is still
  // found after leProd has selected groups of its own.
  if (grupo(2, "prod")) leProd(det.prod);
  if (grupo(2, "imposto")) leImposto(det.imposto);
}

void TCFeR::leProd(TProd& prod) {
  prod.cProd = Leitor.LeTexto("cProd");
  prod.cEAN = Leitor.LeTexto("cEAN");
  prod.xProd = Leitor.LeTexto("xProd");
  prod.NCM = Leitor.LeTexto("NCM");
  // Below 0.08 CEST stays empty even if the tag is there.
  if (cfe_.infCFe.versao >= kVersao008) prod.CEST = Leitor.LeTexto("CEST");
  prod.CFOP = Leitor.LeTextoBruto("CFOP");
  prod.uCom = Leitor.LeTexto("uCom");
  prod.qCom = Leitor.LeDecimal("qCom");
  prod.vUnCom = Leitor.LeReal("vUnCom");
  prod.vProd = Leitor.LeDecimal("vProd");
  prod.indRegra = Leitor.LeCodigo("indRegra", kCodigosIndRegra);
  prod.vDesc = Leitor.LeDecimal("vDesc");
  prod.vOutro = Leitor.LeDecimal("vOutro");
  prod.vItem = Leitor.LeDecimal("vItem");
  prod.vRatDesc = Leitor.LeDecimal("vRatDesc");
  prod.vRatAcr = Leitor.LeDecimal("vRatAcr");
  prod.Combustivel = prod.indRegra == TpcnindRegra::irTruncamento;
  // Comes after the other reads of prod, because each turn selects an obsFiscoDet group in the
  // reader.
  for (int ocorrencia = 1; grupo(3, "obsFiscoDet", ocorrencia); ++ocorrencia) {
    TobsFiscoDetCollectionItem& obs = prod.obsFiscoDet.Add();
    obs.xCampoDet = Leitor.LeAtributo("xCampoDet");
    obs.xTextoDet = Leitor.LeTexto("xTextoDet");
  }
}

void TCFeR::leImposto(TImposto& imposto) {
  imposto.vItem12741 = Leitor.LeDecimal("vItem12741");
  if (grupo(3, "ICMS")) leICMS(imposto.ICMS);
  // PIS and COFINS select their groups themselves, as each has two to read, the plain one and the
  // ST one.
  lePIS(imposto);
  leCOFINS(imposto);
  if (grupo(3, "ISSQN")) leISSQN(imposto.ISSQN);
}

void TCFeR::leICMS(TICMS& icms) {
  icms.Orig = Leitor.LeCodigo("Orig", kCodigosOrigem);
  icms.CST = Leitor.LeCodigo("CST", kCodigosCSTIcms);
  // Going through an integer makes the lookup use the plain number, 102 as "102". A 0 is not in
  // the list and so gives csosn101.
  icms.CSOSN = EnumDoCodigo(std::to_string(Leitor.LeInteiro("CSOSN")), kCodigosCSOSN);
  icms.pICMS = Leitor.LeDecimal("pICMS");
  icms.vICMS = Leitor.LeDecimal("vICMS");
}

void TCFeR::lePIS(TImposto& imposto) {
  if (grupo(3, "PIS")) {
    TPIS& pis = imposto.PIS;
    pis.CST = Leitor.LeCodigo("CST", kCodigosCstPisCofins);
    pis.vBC = Leitor.LeDecimal("vBC");
    pis.pPIS = Leitor.LeDecimal("pPIS");
    pis.vPIS = Leitor.LeDecimal("vPIS");
    pis.qBCProd = Leitor.LeDecimal("qBCProd");
    pis.vAliqProd = Leitor.LeDecimal("vAliqProd");
  }
  // Does not depend on PIS: an item may have either group, both or neither, and a missing one
  // keeps its zeros.
  if (grupo(3, "PISST")) {
    TPISST& pisst = imposto.PISST;
    pisst.vBC = Leitor.LeDecimal("vBC");
    pisst.pPIS = Leitor.LeDecimal("pPIS");
    pisst.qBCProd = Leitor.LeDecimal("qBCProd");
    pisst.vAliqProd = Leitor.LeDecimal("vAliqProd");
    pisst.vPIS = Leitor.LeDecimal("vPIS");
  }
}

void TCFeR::leCOFINS(TImposto& imposto) {
  if (grupo(3, "COFINS")) {
    TCOFINS& cofins = imposto.COFINS;
    cofins.CST = Leitor.LeCodigo("CST", kCodigosCstPisCofins);
    cofins.vBC = Leitor.LeDecimal("vBC");
    cofins.pCOFINS = Leitor.LeDecimal("pCOFINS");
    cofins.qBCProd = Leitor.LeDecimal("qBCProd");
    cofins.vAliqProd = Leitor.LeDecimal("vAliqProd");
    cofins.vCOFINS = Leitor.LeDecimal("vCOFINS");
  }
  if (grupo(3, "COFINSST")) {
    TCOFINSST& cofinsst = imposto.COFINSST;
    cofinsst.vBC = Leitor.LeDecimal("vBC");
    cofinsst.pCOFINS = Leitor.LeDecimal("pCOFINS");
    cofinsst.qBCProd = Leitor.LeDecimal("qBCProd");
    cofinsst.vAliqProd = Leitor.LeDecimal("vAliqProd");
    cofinsst.vCOFINS = Leitor.LeDecimal("vCOFINS");
  }
}

void TCFeR::leISSQN(TISSQN& issqn) {
  issqn.vDeducISSQN = Leitor.LeDecimal("vDeducISSQN");
  issqn.vBC = Leitor.LeDecimal("vBC");
  issqn.vAliq = Leitor.LeDecimal("vAliq");
  issqn.vISSQN = Leitor.LeDecimal("vISSQN");
  issqn.cMunFG = Leitor.LeInteiro("cMunFG");
  issqn.cListServ = Leitor.LeTexto("cListServ");
  issqn.cServTribMun = Leitor.LeTexto("cServTribMun");
  issqn.cNatOp = Leitor.LeInteiro("cNatOp");
  issqn.indIncFisc = Leitor.LeCodigo("indIncFisc", kCodigosIndIncFisc);
}

void TCFeR::leTotal() {
  if (!grupo(1, "total")) return;
  TTotal& total = cfe_.total;
  total.vCFe = Leitor.LeDecimal("vCFe");
  total.vCFeLei12741 = Leitor.LeDecimal("vCFeLei12741");
  if (grupo(2, "ICMSTot")) {
    TICMSTot& icms = total.ICMSTot;
    icms.vICMS = Leitor.LeDecimal("vICMS");
    icms.vProd = Leitor.LeDecimal("vProd");
    icms.vDesc = Leitor.LeDecimal("vDesc");
    icms.vPIS = Leitor.LeDecimal("vPIS");
    icms.vCOFINS = Leitor.LeDecimal("vCOFINS");
    icms.vPISST = Leitor.LeDecimal("vPISST");
    icms.vCOFINSST = Leitor.LeDecimal("vCOFINSST");
    icms.vOutro = Leitor.LeDecimal("vOutro");
  }
  // vPIS, vCOFINS, vPISST and vCOFINSST are tags of ICMSTot too; only the group selected here
  // tells which total is read.
  if (grupo(2, "ISSQNtot")) {
    TISSQNtot& issqn = total.ISSQNtot;
    issqn.vBC = Leitor.LeDecimal("vBC");
    issqn.vISS = Leitor.LeDecimal("vISS");
    issqn.vPIS = Leitor.LeDecimal("vPIS");
    issqn.vCOFINS = Leitor.LeDecimal("vCOFINS");
    issqn.vPISST = Leitor.LeDecimal("vPISST");
    issqn.vCOFINSST = Leitor.LeDecimal("vCOFINSST");
  }
  if (grupo(2, "DescAcrEntr")) {
    total.DescAcrEntr.vDescSubtot = Leitor.LeDecimal("vDescSubtot");
    total.DescAcrEntr.vAcresSubtot = Leitor.LeDecimal("vAcresSubtot");
  }
}

void TCFeR::lePgto() {
  if (!grupo(1, "pgto")) return;
  // Read before the loop, which selects the MP groups inside pgto.
  cfe_.pgto.vTroco = Leitor.LeDecimal("vTroco");
  for (int ocorrencia = 1; grupo(2, "MP", ocorrencia); ++ocorrencia) {
    TMPCollectionItem& mp = cfe_.pgto.Add();
    mp.cMP = Leitor.LeCodigo("cMP", kCodigosMP);
    mp.vMP = Leitor.LeDecimal("vMP");
    mp.cAdmC = Leitor.LeInteiro("cAdmC");
  }
}

void TCFeR::leInfAdic() {
  if (!grupo(1, "infAdic")) return;
  TInfAdic& infAdic = cfe_.infAdic;
  infAdic.infCpl = Leitor.LeTexto("infCpl");
  // Above 0.07 the observations are left to leObsFiscoForaDeInfAdic. As that one searches the
  // whole document, reading them here as well would enter them twice in cfe_.obsFisco.
  if (cfe_.infCFe.versao > kVersao007) return;
  const int antes = infAdic.obsFisco.Count();
  LeObsFisco(Leitor, 2, infAdic.obsFisco);
  // Copies only what this call appended: with 2 observations there before and 3 read, i runs from
  // 2 to 4. Starting at 0 would copy the earlier ones again.
  for (int i = antes; i < infAdic.obsFisco.Count(); ++i) {
    cfe_.obsFisco.Add() = infAdic.obsFisco[static_cast<size_t>(i)];
  }
}

void TCFeR::leObsFiscoForaDeInfAdic() {
  // From 0.08 on, obsFisco may stand anywhere in the document.
  if (cfe_.infCFe.versao >= kVersao008) LeObsFisco(Leitor, 1, cfe_.obsFisco);
}

}  // namespace bobinix
