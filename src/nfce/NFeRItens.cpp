// The det items of TNFeR. det groups carry the nItem attribute and may share
// text, so they are cut out by hand, one piece per item, and each piece is
// read as if it were the whole document.

#include <string>
#include <string_view>

#include "base/ScopeGuard.h"
#include "dfe/PecasDosItens.h"
#include "format/Strings.h"
#include "nfce/NFeR.h"
#include "xml/TagSearch.h"

namespace bobinix {

using namespace nfe;
namespace {

// From the first item up to the total group.
std::string_view trechoDosItens(std::string_view arquivo) {
  // The result is a view into arquivo, not a copy, and LeItens depends on that to work out its
  // offset. Without a det it is an empty view that points nowhere.
  const size_t inicio = findElement(arquivo, "det");
  if (inicio == std::string_view::npos) return {};
  // The search starts at the first item, so nothing before it can match. With det at 500 and total
  // at 1700 the stretch is 1200 characters long; without a total it runs to the end of the text.
  const size_t fim = findText(arquivo, "<total", inicio);
  return arquivo.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
}

}  // namespace

void TNFeR::LeItens() {
  // Done before the early return, so a document without items leaves an empty list and not the
  // items of an earlier reading.
  nfe_.Det.Clear();
  const std::string_view arquivo = Leitor.Arquivo();
  const std::string_view trecho = trechoDosItens(arquivo);
  // Must precede the pointer subtraction below, which has a meaning only when trecho points into
  // arquivo.
  if (trecho.empty()) return;
  // Items are read without CR LF pairs: a document written on one line is
  // read in place, any other on a copy of its items without them.
  if (trecho.find("\r\n") == std::string_view::npos) {
    // The distance between the two views' starts is the position of the items in the text.
    LeItensDoTrecho(static_cast<size_t>(trecho.data() - arquivo.data()), trecho.size());
  } else {
    // While this object lives, Leitor.Arquivo() is the copy, which starts at the first item; hence
    // offset 0 and a fresh call for the size. It needs a name: a temporary would be gone before
    // the items were read. arquivo and trecho still describe the original text and must not be
    // used for offsets into the copy.
    const TLeitor::TrechoSemQuebras itens(
        Leitor, static_cast<size_t>(trecho.data() - arquivo.data()), trecho.size());
    LeItensDoTrecho(0, Leitor.Arquivo().size());
  }
}

// inicio and tamanho count within the text Leitor holds at the moment of the call, be it the
// document or the copy.
void TNFeR::LeItensDoTrecho(size_t inicio, size_t tamanho) {
  // Lifts the limit on every way out, including an exception from a broken item. Otherwise the
  // reader would stay confined to the last piece.
  const ScopeExit liberaArquivo([this] { Leitor.LiberaArquivo(); });
  // Taken before the first limit is set, so that it covers the full text.
  const std::string_view arquivo = Leitor.Arquivo();
  // Each piece is read within the items' text, never copied.
  for (const std::string_view peca : PecasDosItens(arquivo.substr(inicio, tamanho))) {
    // Positions count from the start of the full text, not from the previous piece: a piece that
    // begins at 900 is passed as 900, whatever the limit was before.
    Leitor.LimitaArquivo(static_cast<size_t>(peca.data() - arquivo.data()), peca.size());
    // A det that never closes is refused here, not printed as an empty item.
    grupo(1, "det");
    // Added after the group has been cut, so a refused piece leaves no half-made item behind.
    TDetCollectionItem& item = nfe_.Det.Add();
    // Counted after Add, so the first item gets 1. The nItem attribute is not used: items marked 1
    // and 3 in the XML become 1 and 2.
    item.Prod.nItem = nfe_.Det.Count();
    LeItem(item);
  }
}

void TNFeR::LeItem(TDetCollectionItem& item) {
  // A sibling of prod, so it is read while det is still the current group; after the cuts below
  // the reader would be inside another one.
  item.infAdProd = Leitor.LeTexto("infAdProd");
  if (grupo(2, "prod")) LeProd(item.Prod);
  if (grupo(2, "imposto")) LeImposto(item.Imposto);
  if (grupo(2, "impostoDevol")) {
    item.pDevol = Leitor.LeDecimal("pDevol");
    item.vIPIDevol = Leitor.LeDecimal("vIPIDevol");
  }
}

// Expects prod to be the current group. The simple fields come first, and the nested groups of
// level 3 follow, because cutting one of those moves the reader away from prod's own fields.
void TNFeR::LeProd(TProd& prod) {
  prod.cProd = Leitor.LeTexto("cProd");
  prod.cEAN = Leitor.LeTexto("cEAN");
  prod.xProd = Leitor.LeTexto("xProd");
  prod.NCM = Leitor.LeTexto("NCM");
  prod.CEST = Leitor.LeTexto("CEST");
  // Fields of the 4.00 layout; for earlier ones they stay empty in a new item. CEST above is read
  // whatever the version.
  if (desde(TpcnVersaoDF::ve400)) {
    prod.indEscala = Leitor.LeTexto("indEscala");
    prod.CNPJFab = Leitor.LeTexto("CNPJFab");
    prod.cBenef = Leitor.LeTexto("cBenef");
  }
  prod.EXTIPI = Leitor.LeTexto("EXTIPI");
  prod.CFOP = Leitor.LeTextoBruto("CFOP");
  prod.uCom = Leitor.LeTexto("uCom");
  prod.qCom = Leitor.LeDecimal("qCom");
  prod.vUnCom = Leitor.LeReal("vUnCom");
  prod.vProd = Leitor.LeDecimal("vProd");
  prod.cEANTrib = Leitor.LeTexto("cEANTrib");
  prod.uTrib = Leitor.LeTexto("uTrib");
  prod.qTrib = Leitor.LeDecimal("qTrib");
  prod.vUnTrib = Leitor.LeReal("vUnTrib");
  prod.vFrete = Leitor.LeDecimal("vFrete");
  prod.vSeg = Leitor.LeDecimal("vSeg");
  prod.vDesc = Leitor.LeDecimal("vDesc");
  prod.vOutro = Leitor.LeDecimal("vOutro");
  prod.indTot = Leitor.LeCodigo("indTot", kCodigosIndicadorTotal);
  prod.xPed = Leitor.LeTexto("xPed");
  prod.nItemPed = Leitor.LeTexto("nItemPed");
  prod.nRECOPI = Leitor.LeTexto("nRECOPI");
  prod.nFCI = Leitor.LeTexto("nFCI");

  prod.NVE.clear();
  // NVE is a plain repeated element, not a group with children. Cutting out the i-th one and then
  // reading the same tag inside the cut gives its text.
  for (int i = 1; grupo(3, "NVE", i); ++i) prod.NVE.push_back(Leitor.LeTexto("NVE"));
  LeDI(prod);
  LeDetExport(prod);
  LeRastro(prod);
  // These groups occur at most once per product and fill a member in place; DI, detExport, rastro
  // and arma repeat and are kept in lists.
  if (grupo(3, "veicProd")) LeVeicProd(prod.veicProd);
  if (grupo(3, "med")) LeMed(prod.med);
  LeArma(prod);
  if (grupo(3, "comb")) LeComb(prod.comb);
}

// Two nested loops: declarations at level 3, their additions at level 4. The next DI is found
// inside prod, so the inner loop does not disturb the outer one.
void TNFeR::LeDI(TProd& prod) {
  prod.DI.Clear();
  for (int i = 1; grupo(3, "DI", i); ++i) {
    TDI& di = prod.DI.Add();
    di.nDI = Leitor.LeTexto("nDI");
    di.dDI = Leitor.LeData("dDI");
    di.xLocDesemb = Leitor.LeTexto("xLocDesemb");
    di.UFDesemb = Leitor.LeTexto("UFDesemb");
    di.dDesemb = Leitor.LeData("dDesemb");
    di.tpViaTransp = Leitor.LeInteiro("tpViaTransp");
    di.vAFRMM = Leitor.LeDecimal("vAFRMM");
    di.tpIntermedio = Leitor.LeInteiro("tpIntermedio");
    di.CNPJ = Leitor.LeTexto("CNPJ");
    di.UFTerceiro = Leitor.LeTexto("UFTerceiro");
    di.cExportador = Leitor.LeTexto("cExportador");
    // Starts again at 1 for every declaration. With two additions, j = 3 finds nothing and ends
    // the loop. The list needs no clearing, since di has just been added.
    for (int j = 1; grupo(4, "adi", j); ++j) {
      TAdi& adi = di.adi.Add();
      adi.nAdicao = Leitor.LeInteiro("nAdicao");
      adi.nSeqAdic = Leitor.LeInteiro("nSeqAdic");
      adi.cFabricante = Leitor.LeTexto("cFabricante");
      adi.vDescDI = Leitor.LeDecimal("vDescDI");
      adi.nDraw = Leitor.LeTexto("nDraw");
    }
  }
}

void TNFeR::LeDetExport(TProd& prod) {
  prod.detExport.Clear();
  for (int i = 1; grupo(3, "detExport", i); ++i) {
    TDetExport& exporta = prod.detExport.Add();
    exporta.nDraw = Leitor.LeTexto("nDraw");
    // Optional; an entry without it keeps the drawback number alone. nDraw is read beforehand
    // because this cut moves the reader into exportInd.
    if (grupo(4, "exportInd")) {
      exporta.exportInd.nRE = Leitor.LeTexto("nRE");
      exporta.exportInd.chNFe = Leitor.LeTexto("chNFe");
      exporta.exportInd.qExport = Leitor.LeDecimal("qExport");
    }
  }
}

// Lots of the 4.00 layout. There is no version test: an older document simply has no rastro, and
// the list ends up empty.
void TNFeR::LeRastro(TProd& prod) {
  prod.rastro.Clear();
  for (int i = 1; grupo(3, "rastro", i); ++i) {
    TRastro& rastro = prod.rastro.Add();
    rastro.nLote = Leitor.LeTexto("nLote");
    rastro.qLote = Leitor.LeDecimal("qLote");
    rastro.dFab = Leitor.LeData("dFab");
    rastro.dVal = Leitor.LeData("dVal");
    rastro.cAgreg = Leitor.LeTexto("cAgreg");
  }
}

void TNFeR::LeVeicProd(TVeicProd& veic) {
  // Power, weights and similar measures stay as text, exactly as the reader returns them, so code
  // that needs numbers has to convert them.
  veic.tpOp = Leitor.LeTexto("tpOp");
  veic.chassi = Leitor.LeTexto("chassi");
  veic.cCor = Leitor.LeTexto("cCor");
  veic.xCor = Leitor.LeTexto("xCor");
  veic.pot = Leitor.LeTexto("pot");
  veic.cilin = Leitor.LeTexto("cilin");
  veic.pesoL = Leitor.LeTexto("pesoL");
  veic.pesoB = Leitor.LeTexto("pesoB");
  veic.nSerie = Leitor.LeTexto("nSerie");
  veic.tpComb = Leitor.LeTexto("tpComb");
  veic.nMotor = Leitor.LeTexto("nMotor");
  veic.CMT = Leitor.LeTexto("CMT");
  veic.dist = Leitor.LeTexto("dist");
  veic.anoMod = Leitor.LeInteiro("anoMod");
  veic.anoFab = Leitor.LeInteiro("anoFab");
  veic.tpPint = Leitor.LeTexto("tpPint");
  veic.tpVeic = Leitor.LeInteiro("tpVeic");
  veic.espVeic = Leitor.LeInteiro("espVeic");
  veic.VIN = Leitor.LeTexto("VIN");
  veic.condVeic = Leitor.LeTexto("condVeic");
  veic.cMod = Leitor.LeTexto("cMod");
  veic.cCorDENATRAN = Leitor.LeTexto("cCorDENATRAN");
  veic.lota = Leitor.LeInteiro("lota");
  veic.tpRest = Leitor.LeInteiro("tpRest");
}

// Tries the fields of old and new layouts alike. nLote and its companions share their names with
// rastro, but here they are looked up in the med group.
void TNFeR::LeMed(TMed& med) {
  med.cProdANVISA = Leitor.LeTexto("cProdANVISA");
  med.xMotivoIsencao = Leitor.LeTexto("xMotivoIsencao");
  med.nLote = Leitor.LeTexto("nLote");
  med.qLote = Leitor.LeDecimal("qLote");
  med.dFab = Leitor.LeData("dFab");
  med.dVal = Leitor.LeData("dVal");
  med.vPMC = Leitor.LeDecimal("vPMC");
}

// One entry per arma group; a product without any is left with an empty list.
void TNFeR::LeArma(TProd& prod) {
  prod.arma.Clear();
  for (int i = 1; grupo(3, "arma", i); ++i) {
    TArma& arma = prod.arma.Add();
    arma.tpArma = Leitor.LeInteiro("tpArma");
    arma.nSerie = Leitor.LeTexto("nSerie");
    arma.nCano = Leitor.LeTexto("nCano");
    arma.descr = Leitor.LeTexto("descr");
  }
}

// Own fields first, then the optional subgroups of level 4. These are independent of one another,
// and their order does not matter because each is cut from comb anew.
void TNFeR::LeComb(TComb& comb) {
  comb.cProdANP = Leitor.LeTexto("cProdANP");
  comb.descANP = Leitor.LeTexto("descANP");
  comb.pGLP = Leitor.LeDecimal("pGLP");
  comb.pGNn = Leitor.LeDecimal("pGNn");
  comb.pGNi = Leitor.LeDecimal("pGNi");
  comb.vPart = Leitor.LeDecimal("vPart");
  comb.CODIF = Leitor.LeTextoBruto("CODIF");
  comb.qTemp = Leitor.LeDecimal("qTemp");
  comb.UFcons = Leitor.LeTexto("UFcons");
  if (grupo(4, "CIDE")) {
    comb.CIDE.qBCProd = Leitor.LeDecimal("qBCProd");
    comb.CIDE.vAliqProd = Leitor.LeDecimal("vAliqProd");
    comb.CIDE.vCIDE = Leitor.LeDecimal("vCIDE");
  }
  if (grupo(4, "encerrante")) {
    comb.encerrante.nBico = Leitor.LeInteiro("nBico");
    comb.encerrante.nBomba = Leitor.LeInteiro("nBomba");
    comb.encerrante.nTanque = Leitor.LeInteiro("nTanque");
    // Meter readings before and after the sale; their difference is not compared with the quantity
    // sold.
    comb.encerrante.vEncIni = Leitor.LeDecimal("vEncIni");
    comb.encerrante.vEncFin = Leitor.LeDecimal("vEncFin");
  }
  if (grupo(4, "ICMSComb")) {
    comb.ICMSComb.vBCICMS = Leitor.LeDecimal("vBCICMS");
    comb.ICMSComb.vICMS = Leitor.LeDecimal("vICMS");
    comb.ICMSComb.vBCICMSST = Leitor.LeDecimal("vBCICMSST");
    comb.ICMSComb.vICMSST = Leitor.LeDecimal("vICMSST");
  }
  if (grupo(4, "ICMSInter")) {
    comb.ICMSInter.vBCICMSSTDest = Leitor.LeDecimal("vBCICMSSTDest");
    comb.ICMSInter.vICMSSTDest = Leitor.LeDecimal("vICMSSTDest");
  }
  if (grupo(4, "ICMSCons")) {
    comb.ICMSCons.vBCICMSSTCons = Leitor.LeDecimal("vBCICMSSTCons");
    comb.ICMSCons.vICMSSTCons = Leitor.LeDecimal("vICMSSTCons");
    // The state stated inside ICMSCons, stored apart from the one read for comb above.
    comb.ICMSCons.UFcons = Leitor.LeTexto("UFcons");
  }
}

}  // namespace bobinix
