// The det items of TNFeR. det groups carry the nItem attribute and may share
// text, so they are cut out by hand, one piece per item, and each piece is
// read as if it were the whole document.

#include <string>
#include <string_view>

#include "format/Strings.h"
#include "nfce/NFeR.h"

namespace bobinix {

using namespace nfe;
namespace {

// Ends before the quote, so it matches either quote style; its length, 11, is also where
// numeroDoItem starts looking for the opening quote.
constexpr std::string_view kInicioItem = "<det nItem=";
// Searching gives the start of this text, so its size is added wherever the end of an item is
// needed.
constexpr std::string_view kFimItem = "</det>";

// From the first item up to the total group.
std::string_view trechoDosItens(std::string_view arquivo) {
  // The result is a view into arquivo, not a copy; LeItens depends on that to work out its offset.
  const size_t inicio = findText(arquivo, kInicioItem);
  if (inicio == std::string_view::npos) return {};
  const size_t fim = findText(arquivo, "<total", inicio);
  // Passing npos as the length takes everything to the end, which covers a document with no total
  // group. With inicio 100 and fim 500 the piece is 400 characters long.
  return arquivo.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio);
}

// The number between the quotes after nItem=, or empty text.
std::string numeroDoItem(std::string_view peca, char aspas) {
  // For <det nItem="12"> the opening quote is found at 11 and the closing one at 14, so the two
  // characters from 12 on are returned.
  const size_t abre = peca.find(aspas, kInicioItem.size());
  if (abre == std::string_view::npos) return {};
  const size_t fecha = peca.find(aspas, abre + 1);
  if (fecha == std::string_view::npos) return {};
  return std::string(peca.substr(abre + 1, fecha - abre - 1));
}

}  // namespace

// Empties the list even when no items are found, so a reused model does not keep old ones.
void TNFeR::LeItens() {
  nfe_.Det.Clear();
  const std::string_view arquivo = Leitor.Arquivo();
  const std::string_view trecho = trechoDosItens(arquivo);
  // Must come before the pointer subtraction below: when no item was found the view does not point
  // into arquivo.
  if (trecho.empty()) return;
  // Items are read without CR LF pairs: a document written on one line is
  // read in place, any other on a copy of its items without them.
  if (trecho.find("\r\n") == std::string_view::npos) {
    // Turns the view back into an offset in the document, which is what LeItensDoTrecho and
    // LimitaArquivo work with.
    LeItensDoTrecho(static_cast<size_t>(trecho.data() - arquivo.data()), trecho.size());
  } else {
    // Named so that it lives to the end of the block; as a temporary it would be gone before the
    // items were read. A lone LF does not lead here, only a CR LF pair.
    const TLeitor::TrechoSemQuebras itens(
        Leitor, static_cast<size_t>(trecho.data() - arquivo.data()), trecho.size());
    // While itens lives, the reader's document is just the copied items, so the range starts at 0
    // and covers all of it.
    LeItensDoTrecho(0, Leitor.Arquivo().size());
  }
}

void TNFeR::LeItensDoTrecho(size_t inicio, size_t tamanho) {
  // Lives for the whole method, so it is destroyed after the last item, and also when reading an
  // item throws.
  const LiberacaoDoArquivo liberacao(Leitor);
  // Taken once, before LimitaArquivo narrows the reader, so the searches below keep seeing all the
  // items. Positions found in it are relative to inicio.
  const std::string_view itens = std::string_view(Leitor.Arquivo()).substr(inicio, tamanho);
  // Each piece runs from the next "<det nItem=" through the next "</det>"
  // and is read within the items' text, never copied.
  size_t de = 0;
  for (;;) {
    const size_t abre = findText(itens, kInicioItem, de);
    if (abre == std::string_view::npos) break;
    const size_t fecha = findText(itens, kFimItem, abre);
    // An item with no closing tag ends the loop; those already added stay in the list.
    if (fecha == std::string_view::npos) break;
    // Includes the closing tag: with abre 0 and fecha 200 the piece is 206 long, and the next
    // search starts at 206.
    const std::string_view peca = itens.substr(abre, fecha + kFimItem.size() - abre);
    de = fecha + kFimItem.size();

    // Adds inicio back to get a position in the document: inicio 1000 and abre 40 give 1040.
    // Narrowing to one piece keeps the reader from running into the next item.
    Leitor.LimitaArquivo(inicio + abre, peca.size());
    const std::string aspas(1, aspas_);
    // The opening tag carries the attribute, as in det nItem="2", but the closing tag is plain
    // det, so the two names are given separately. The quotes have to be those of the document or
    // the tag would not match.
    Leitor.ExtraiGrupo(1, "det nItem=" + aspas + numeroDoItem(peca, aspas_) + aspas, "det");
    TDetCollectionItem& item = nfe_.Det.Add();
    // Counted after Add, so the first item is 1 whatever number its attribute holds.
    item.Prod.nItem = nfe_.Det.Count();
    LeItem(item);
  }
}

void TNFeR::LeItem(TDetCollectionItem& item) {
  // infAdProd belongs to det itself, so it is read before prod and imposto are cut.
  item.infAdProd = texto("infAdProd");
  if (grupo(2, "prod")) LeProd(item.Prod);
  if (grupo(2, "imposto")) LeImposto(item.Imposto);
  if (grupo(2, "impostoDevol")) {
    item.pDevol = decimal("pDevol");
    item.vIPIDevol = decimal("vIPIDevol");
  }
}

void TNFeR::LeProd(TProd& prod) {
  prod.cProd = texto("cProd");
  prod.cEAN = texto("cEAN");
  prod.xProd = texto("xProd");
  prod.NCM = texto("NCM");
  prod.CEST = texto("CEST");
  // These tags are read from layout 4.00 on; for earlier ones the three fields are left alone.
  if (desde(TpcnVersaoDF::ve400)) {
    prod.indEscala = texto("indEscala");
    prod.CNPJFab = texto("CNPJFab");
    prod.cBenef = texto("cBenef");
  }
  prod.EXTIPI = texto("EXTIPI");
  prod.CFOP = bruto("CFOP");
  prod.uCom = texto("uCom");
  prod.qCom = decimal("qCom");
  // Unit prices stay double, here and in vUnTrib, instead of passing through Currency like the
  // quantities and totals.
  prod.vUnCom = real("vUnCom");
  prod.vProd = decimal("vProd");
  prod.cEANTrib = texto("cEANTrib");
  prod.uTrib = texto("uTrib");
  prod.qTrib = decimal("qTrib");
  prod.vUnTrib = real("vUnTrib");
  prod.vFrete = decimal("vFrete");
  prod.vSeg = decimal("vSeg");
  prod.vDesc = decimal("vDesc");
  prod.vOutro = decimal("vOutro");
  prod.indTot = codigo("indTot", kCodigosIndicadorTotal);
  prod.xPed = texto("xPed");
  prod.nItemPed = texto("nItemPed");
  prod.nRECOPI = texto("nRECOPI");
  prod.nFCI = texto("nFCI");

  prod.NVE.clear();
  // NVE is a simple repeated tag, not a group; cutting each occurrence makes the field reader see
  // that one rather than the first again.
  for (int i = 1; grupo(3, "NVE", i); ++i) prod.NVE.push_back(texto("NVE"));
  LeDI(prod);
  LeDetExport(prod);
  LeRastro(prod);
  // Single groups are tested here, while the repeated ones (DI, detExport, rastro, arma) clear
  // their list and loop in their own methods. All of them need prod as the current level 2 group.
  if (grupo(3, "veicProd")) LeVeicProd(prod.veicProd);
  if (grupo(3, "med")) LeMed(prod.med);
  LeArma(prod);
  if (grupo(3, "comb")) LeComb(prod.comb);
}

void TNFeR::LeDI(TProd& prod) {
  prod.DI.Clear();
  for (int i = 1; grupo(3, "DI", i); ++i) {
    TDI& di = prod.DI.Add();
    di.nDI = texto("nDI");
    di.dDI = data("dDI");
    di.xLocDesemb = texto("xLocDesemb");
    di.UFDesemb = texto("UFDesemb");
    di.dDesemb = data("dDesemb");
    di.tpViaTransp = inteiro("tpViaTransp");
    di.vAFRMM = decimal("vAFRMM");
    di.tpIntermedio = inteiro("tpIntermedio");
    di.CNPJ = texto("CNPJ");
    di.UFTerceiro = texto("UFTerceiro");
    di.cExportador = texto("cExportador");
    // Cut at level 4 inside the current DI, with j starting again at 1 for each declaration. di is
    // newly added, so its list needs no clearing, and its own fields have been read by now.
    for (int j = 1; grupo(4, "adi", j); ++j) {
      TAdi& adi = di.adi.Add();
      adi.nAdicao = inteiro("nAdicao");
      adi.nSeqAdic = inteiro("nSeqAdic");
      adi.cFabricante = texto("cFabricante");
      adi.vDescDI = decimal("vDescDI");
      adi.nDraw = texto("nDraw");
    }
  }
}

void TNFeR::LeDetExport(TProd& prod) {
  prod.detExport.Clear();
  for (int i = 1; grupo(3, "detExport", i); ++i) {
    TDetExport& exporta = prod.detExport.Add();
    // Read before exportInd is cut; that group is optional and its fields keep their defaults when
    // it is absent.
    exporta.nDraw = texto("nDraw");
    if (grupo(4, "exportInd")) {
      exporta.exportInd.nRE = texto("nRE");
      exporta.exportInd.chNFe = texto("chNFe");
      exporta.exportInd.qExport = decimal("qExport");
    }
  }
}

// Collects the lots of the product in document order; LeMed reads a lot of its own from the med
// group, and neither depends on the layout version.
void TNFeR::LeRastro(TProd& prod) {
  prod.rastro.Clear();
  for (int i = 1; grupo(3, "rastro", i); ++i) {
    TRastro& rastro = prod.rastro.Add();
    rastro.nLote = texto("nLote");
    rastro.qLote = decimal("qLote");
    rastro.dFab = data("dFab");
    rastro.dVal = data("dVal");
    rastro.cAgreg = texto("cAgreg");
  }
}

void TNFeR::LeVeicProd(TVeicProd& veic) {
  veic.tpOp = texto("tpOp");
  veic.chassi = texto("chassi");
  veic.cCor = texto("cCor");
  veic.xCor = texto("xCor");
  veic.pot = texto("pot");
  veic.cilin = texto("cilin");
  // Weights, power and similar measures are kept as text exactly as read; only the years and a few
  // codes become numbers.
  veic.pesoL = texto("pesoL");
  veic.pesoB = texto("pesoB");
  veic.nSerie = texto("nSerie");
  veic.tpComb = texto("tpComb");
  veic.nMotor = texto("nMotor");
  veic.CMT = texto("CMT");
  veic.dist = texto("dist");
  veic.anoMod = inteiro("anoMod");
  veic.anoFab = inteiro("anoFab");
  veic.tpPint = texto("tpPint");
  veic.tpVeic = inteiro("tpVeic");
  veic.espVeic = inteiro("espVeic");
  veic.VIN = texto("VIN");
  veic.condVeic = texto("condVeic");
  veic.cMod = texto("cMod");
  veic.cCorDENATRAN = texto("cCorDENATRAN");
  veic.lota = inteiro("lota");
  veic.tpRest = inteiro("tpRest");
}

void TNFeR::LeMed(TMed& med) {
  med.cProdANVISA = texto("cProdANVISA");
  med.xMotivoIsencao = texto("xMotivoIsencao");
  med.nLote = texto("nLote");
  med.qLote = decimal("qLote");
  med.dFab = data("dFab");
  med.dVal = data("dVal");
  med.vPMC = decimal("vPMC");
}

void TNFeR::LeArma(TProd& prod) {
  prod.arma.Clear();
  // One entry per weapon, so a product with three arma groups yields three records.
  for (int i = 1; grupo(3, "arma", i); ++i) {
    TArma& arma = prod.arma.Add();
    arma.tpArma = inteiro("tpArma");
    arma.nSerie = texto("nSerie");
    arma.nCano = texto("nCano");
    arma.descr = texto("descr");
  }
}

void TNFeR::LeComb(TComb& comb) {
  comb.cProdANP = texto("cProdANP");
  comb.descANP = texto("descANP");
  comb.pGLP = decimal("pGLP");
  comb.pGNn = decimal("pGNn");
  comb.pGNi = decimal("pGNi");
  comb.vPart = decimal("vPart");
  comb.CODIF = bruto("CODIF");
  comb.qTemp = decimal("qTemp");
  // UFcons also occurs in ICMSCons; this one is read while comb is current, the other after its
  // own cut.
  comb.UFcons = texto("UFcons");
  // The five groups from here on are independent and optional, each cut at level 4 from the same
  // comb, so one being absent does not affect the rest.
  if (grupo(4, "CIDE")) {
    comb.CIDE.qBCProd = decimal("qBCProd");
    comb.CIDE.vAliqProd = decimal("vAliqProd");
    comb.CIDE.vCIDE = decimal("vCIDE");
  }
  if (grupo(4, "encerrante")) {
    comb.encerrante.nBico = inteiro("nBico");
    comb.encerrante.nBomba = inteiro("nBomba");
    comb.encerrante.nTanque = inteiro("nTanque");
    comb.encerrante.vEncIni = decimal("vEncIni");
    comb.encerrante.vEncFin = decimal("vEncFin");
  }
  if (grupo(4, "ICMSComb")) {
    comb.ICMSComb.vBCICMS = decimal("vBCICMS");
    comb.ICMSComb.vICMS = decimal("vICMS");
    comb.ICMSComb.vBCICMSST = decimal("vBCICMSST");
    comb.ICMSComb.vICMSST = decimal("vICMSST");
  }
  if (grupo(4, "ICMSInter")) {
    comb.ICMSInter.vBCICMSSTDest = decimal("vBCICMSSTDest");
    comb.ICMSInter.vICMSSTDest = decimal("vICMSSTDest");
  }
  if (grupo(4, "ICMSCons")) {
    comb.ICMSCons.vBCICMSSTCons = decimal("vBCICMSSTCons");
    comb.ICMSCons.vICMSSTCons = decimal("vICMSSTCons");
    comb.ICMSCons.UFcons = texto("UFcons");
  }
}

}  // namespace bobinix
