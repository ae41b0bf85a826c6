/*
 * Walks the CF-e document group by group and copies the fields into the model. Each step first
 * asks the reader to extract a group, then reads fields from what was just extracted, so the order
 * of grupo and the field reads matters throughout. The version read from infCFe steers later
 * steps: whether items have a CEST and where the fiscal notes are looked for. Items take a
 * separate path: their stretch of the document is cut into one piece per item, and the reader is
 * limited to each piece in turn.
 */
#include "sat/CFeR.h"

#include <limits>
#include <span>

#include "format/Convert.h"
#include "format/Strings.h"
#include "sat/LeituraCFe.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;
// Currency counts in ten-thousandths, so raw 700 is 0.07 and raw 800 is 0.08.
constexpr Currency kVersao007 = Currency::fromRaw(700);
constexpr Currency kVersao008 = Currency::fromRaw(800);
constexpr std::string_view kInicioItem = "<det nItem=";
constexpr std::string_view kFimItem = "</det>";

template <class E, size_t N>
E enumDoCodigo(std::string_view codigo, const ListaCodigos<E, N>& lista) {
  bool ok = false;  // an unknown code simply reads as the list's first value
  // The span is built explicitly because the compiler cannot deduce E through a conversion from
  // std::array.
  return TextoParaEnum(ok, codigo, std::span<const CodigoEnum<E>>(lista));
}

// Parses into 64 bits first so that the range can be checked before narrowing: 3000000000 is a
// valid number but does not fit an int, so it gives `padrao`, as does text that is no number.
int inteiroOuPadrao(std::string_view texto, int padrao) {
  const auto valor = tryStrToInt64(texto);
  if (!valor || *valor < std::numeric_limits<int>::min() ||
      *valor > std::numeric_limits<int>::max()) {
    return padrao;
  }
  return static_cast<int>(*valor);
}

Currency decimalOuPadrao(std::string_view texto, Currency padrao) {
  return Currency::fromDouble(TextoParaNumeroPadrao(texto, padrao.toDouble()));
}

// Blank means empty after trimming, but a value that is kept is stored untrimmed.
void mantemSeEmBranco(std::string& campo, std::string lido) {
  if (!trim(lido).empty()) campo = std::move(lido);
}

// The items lie between the first item and the totals; no items without totals.
std::string_view trechoDosItens(std::string_view xml) {
  const size_t inicio = xml.find(kInicioItem);
  const size_t total = xml.find("<total");
  // Totals that stand before the first item also give an empty stretch, and without this test the
  // subtraction below would wrap around.
  if (inicio == npos || total == npos || total < inicio) return {};
  return xml.substr(inicio, total - inicio);
}

// The next item's text, through its "</det>" (or the end of the stretch when
// it has none), taken off the front of `trecho`.
std::string_view proximoItem(std::string_view& trecho) {
  const size_t inicio = trecho.find(kInicioItem);
  if (inicio == npos) {
    trecho = {};
    return {};
  }
  const size_t fim = trecho.find(kFimItem, inicio);
  // Runs from the item's start through its closing tag: with the start at 10 and "</det>" at 100,
  // the length is 100 + 6 - 10 = 96. A length of npos makes substr take all that is left.
  const size_t tamanho = fim == npos ? npos : fim + kFimItem.size() - inicio;
  const std::string_view item = trecho.substr(inicio, tamanho);
  // Uses the size substr really returned, so the cut never passes the end; any text before the
  // item goes with it.
  trecho.remove_prefix(inicio + item.size());
  return item;
}

// The number between the quotes after nItem=; EConvertError when it is not one.
int numeroDoItem(std::string_view item) {
  // The 6 skips "nItem=" itself. The find cannot fail for a text from proximoItem, which begins
  // with kInicioItem.
  std::string_view resto = item.substr(item.find("nItem=") + 6);
  std::string_view numero;
  if (!resto.empty() && (resto.front() == '"' || resto.front() == '\'')) {
    // Either quote may open the number, and the same one has to close it.
    const char aspa = resto.front();
    resto.remove_prefix(1);
    numero = resto.substr(0, resto.find(aspa));
  }
  return strToInt(numero);
}

}  // namespace

// Lists are added to, not replaced: when the model is not emptied, its earlier items and payments
// stay ahead of the ones read now.
bool TCFeR::LeCFe() {
  const std::string& xml = Leitor.Arquivo();
  // The quote around versao is taken as the quote of the whole document; leItem needs it to
  // rebuild each item's opening tag exactly.
  aspas_ = xml.find("versao='") != npos ? '\'' : '"';
  // Only a document the SAT completed replaces the model; the rest fill it.
  if (xml.find("<nserieSAT>") != npos) cfe_.Zera();

  // Has to run first: leProd, leInfAdic and leObsFiscoForaDeInfAdic compare the version it stores.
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

// Besides telling whether the group exists, this leaves it in the reader as the source for the
// texto, inteiro, decimal and LeAtributo calls that follow. Occurrences count from 1.
bool TCFeR::grupo(int nivel, std::string_view tag, int ocorrencia) {
  return !Leitor.ExtraiGrupo(nivel, tag, {}, ocorrencia).empty();
}

std::string TCFeR::texto(std::string_view tag) const {
  return LeTexto(Leitor, tag);
}
int TCFeR::inteiro(std::string_view tag) const {
  return LeInteiro(Leitor, tag);
}
Currency TCFeR::decimal(std::string_view tag) const {
  return LeDecimal(Leitor, tag);
}

void TCFeR::leInfCFe() {
  if (!grupo(1, "infCFe")) return;
  TInfCFe& inf = cfe_.infCFe;
  inf.Id = ChaveDoId(Leitor.LeAtributo("Id"));
  // An unreadable attribute keeps the value the model already had, and that value then decides the
  // version-dependent steps.
  inf.versao = decimalOuPadrao(Leitor.LeAtributo("versao"), inf.versao);
  inf.versaoSB = inteiroOuPadrao(Leitor.LeAtributo("versaoSB"), inf.versaoSB);
  inf.versaoDadosEnt = decimalOuPadrao(Leitor.LeAtributo("versaoDadosEnt"), inf.versaoDadosEnt);
}

void TCFeR::leIde() {
  if (!grupo(1, "ide")) return;
  LeIdentificacao(Leitor, cfe_.ide);
  cfe_.ide.tpAmb = enumDoCodigo(texto("tpAmb"), kCodigosTipoAmbiente);
}

// Blank fields leave the emitter's existing data in place, unlike leDest and leEntrega, which
// overwrite theirs with whatever was read.
void TCFeR::leEmit() {
  if (!grupo(1, "emit")) return;
  TEmit& emit = cfe_.emit;
  mantemSeEmBranco(emit.CNPJ, Leitor.LeCNPJouCPF());
  mantemSeEmBranco(emit.xNome, texto("xNome"));
  mantemSeEmBranco(emit.xFant, texto("xFant"));
  mantemSeEmBranco(emit.IE, texto("IE"));
  mantemSeEmBranco(emit.IM, texto("IM"));
  // Without the test for empty text, a missing code would turn into its list's first value and
  // overwrite the model: here, RTRegimeNormal.
  if (const std::string codigo = texto("cRegTrib"); !codigo.empty())
    emit.cRegTrib = enumDoCodigo(codigo, kCodigosRegTrib);
  if (const std::string codigo = texto("cRegTribISSQN"); !codigo.empty())
    emit.cRegTribISSQN = enumDoCodigo(codigo, kCodigosRegTribISSQN);
  if (const std::string codigo = texto("indRatISSQN"); !codigo.empty())
    emit.indRatISSQN = enumDoCodigo(codigo, kCodigosIndRatISSQN);
  LeEnderEmit(Leitor, emit.enderEmit);
}

void TCFeR::leDest() {
  if (!grupo(1, "dest")) return;
  cfe_.dest.CNPJCPF = Leitor.LeCNPJouCPF();
  cfe_.dest.xNome = texto("xNome");
}

void TCFeR::leEntrega() {
  if (!grupo(1, "entrega")) return;
  TEntrega& entrega = cfe_.entrega;
  entrega.xLgr = texto("xLgr");
  entrega.nro = texto("nro");
  entrega.xCpl = texto("xCpl");
  entrega.xBairro = texto("xBairro");
  entrega.xMun = texto("xMun");
  entrega.UF = texto("UF");
}

void TCFeR::leItens() {
  // Each item is read within its own part of the document, so a long
  // receipt costs no more per item than a short one.
  const LiberacaoDoArquivo liberacao(Leitor);
  const std::string_view documento = Leitor.Arquivo();
  std::string_view trecho = trechoDosItens(documento);
  for (std::string_view item = proximoItem(trecho); !item.empty(); item = proximoItem(trecho)) {
    // The item is a view into `documento`, so the pointer difference is its offset from the start
    // of the document.
    Leitor.LimitaArquivo(static_cast<size_t>(item.data() - documento.data()), item.size());
    leItem(item);
  }
}

void TCFeR::leItem(std::string_view item) {
  // Comes before Add, so a number that fails to convert raises without leaving a half-filled item
  // in the list.
  const int nItem = numeroDoItem(item);
  const std::string aspa(1, aspas_);
  // Drops the "<" and gives, for item 3, the tag det nItem="3". The plain name "det" is passed
  // separately because the closing tag has no attribute.
  const std::string tagItem =
      std::string(kInicioItem.substr(1)) + aspa + std::to_string(nItem) + aspa;
  const bool achado = !Leitor.ExtraiGrupo(1, tagItem, "det").empty();

  // Added even when the group was not found; such an item holds only its number.
  TDetCollectionItem& det = cfe_.det.Add();
  det.nItem = nItem;
  // Without its det group the slots below still hold the previous item.
  if (!achado) return;
  det.infAdProd = texto("infAdProd");
  if (grupo(2, "prod")) leProd(det.prod);
  if (grupo(2, "imposto")) leImposto(det.imposto);
}

void TCFeR::leProd(TProd& prod) {
  prod.cProd = texto("cProd");
  prod.cEAN = texto("cEAN");
  prod.xProd = texto("xProd");
  prod.NCM = texto("NCM");
  // Before 0.08 the field is not read and CEST keeps its default.
  if (cfe_.infCFe.versao >= kVersao008) prod.CEST = texto("CEST");
  prod.CFOP = Leitor.LeCampo(TipoCampo::ctTextoBruto, "CFOP").asString();
  prod.uCom = texto("uCom");
  prod.qCom = decimal("qCom");
  // Read as a double, not a Currency, whose four decimals are fewer than the ten a unit value may
  // print with.
  prod.vUnCom = Leitor.LeCampo(TipoCampo::ctDecimal, "vUnCom").asDouble();
  prod.vProd = decimal("vProd");
  prod.indRegra = enumDoCodigo(texto("indRegra"), kCodigosIndRegra);
  prod.vDesc = decimal("vDesc");
  prod.vOutro = decimal("vOutro");
  prod.vItem = decimal("vItem");
  prod.vRatDesc = decimal("vRatDesc");
  prod.vRatAcr = decimal("vRatAcr");
  // Not a field of the XML: rule T (truncation) is what marks the item as fuel.
  prod.Combustivel = prod.indRegra == TpcnindRegra::irTruncamento;
  // Extracting a note replaces the group being read, so the product's own fields are all read
  // above. The first missing occurrence ends the loop.
  for (int ocorrencia = 1; grupo(3, "obsFiscoDet", ocorrencia); ++ocorrencia) {
    TobsFiscoDetCollectionItem& obs = prod.obsFiscoDet.Add();
    obs.xCampoDet = Leitor.LeAtributo("xCampoDet");
    obs.xTextoDet = texto("xTextoDet");
  }
}

void TCFeR::leImposto(TImposto& imposto) {
  // Read before any tax group is extracted, while imposto itself is still the current group.
  imposto.vItem12741 = decimal("vItem12741");
  if (grupo(3, "ICMS")) leICMS(imposto.ICMS);
  lePIS(imposto);
  leCOFINS(imposto);
  if (grupo(3, "ISSQN")) leISSQN(imposto.ISSQN);
}

void TCFeR::leICMS(TICMS& icms) {
  icms.Orig = enumDoCodigo(texto("Orig"), kCodigosOrigem);
  icms.CST = enumDoCodigo(texto("CST"), kCodigosCSTIcms);
  // Goes through an integer, so the lookup text is its plain decimal form.
  icms.CSOSN = enumDoCodigo(std::to_string(inteiro("CSOSN")), kCodigosCSOSN);
  icms.pICMS = decimal("pICMS");
  icms.vICMS = decimal("vICMS");
}

// Takes the whole TImposto because it fills two of its members. PIS and PISST share tag names such
// as vBC, so each is read right after its own group is extracted; leCOFINS works the same way.
void TCFeR::lePIS(TImposto& imposto) {
  if (grupo(3, "PIS")) {
    TPIS& pis = imposto.PIS;
    pis.CST = enumDoCodigo(texto("CST"), kCodigosCstPisCofins);
    pis.vBC = decimal("vBC");
    pis.pPIS = decimal("pPIS");
    pis.vPIS = decimal("vPIS");
    pis.qBCProd = decimal("qBCProd");
    pis.vAliqProd = decimal("vAliqProd");
  }
  if (grupo(3, "PISST")) {
    TPISST& pisst = imposto.PISST;
    pisst.vBC = decimal("vBC");
    pisst.pPIS = decimal("pPIS");
    pisst.qBCProd = decimal("qBCProd");
    pisst.vAliqProd = decimal("vAliqProd");
    pisst.vPIS = decimal("vPIS");
  }
}

void TCFeR::leCOFINS(TImposto& imposto) {
  if (grupo(3, "COFINS")) {
    TCOFINS& cofins = imposto.COFINS;
    cofins.CST = enumDoCodigo(texto("CST"), kCodigosCstPisCofins);
    cofins.vBC = decimal("vBC");
    cofins.pCOFINS = decimal("pCOFINS");
    cofins.qBCProd = decimal("qBCProd");
    cofins.vAliqProd = decimal("vAliqProd");
    cofins.vCOFINS = decimal("vCOFINS");
  }
  if (grupo(3, "COFINSST")) {
    TCOFINSST& cofinsst = imposto.COFINSST;
    cofinsst.vBC = decimal("vBC");
    cofinsst.pCOFINS = decimal("pCOFINS");
    cofinsst.qBCProd = decimal("qBCProd");
    cofinsst.vAliqProd = decimal("vAliqProd");
    cofinsst.vCOFINS = decimal("vCOFINS");
  }
}

void TCFeR::leISSQN(TISSQN& issqn) {
  issqn.vDeducISSQN = decimal("vDeducISSQN");
  issqn.vBC = decimal("vBC");
  issqn.vAliq = decimal("vAliq");
  issqn.vISSQN = decimal("vISSQN");
  issqn.cMunFG = inteiro("cMunFG");
  issqn.cListServ = texto("cListServ");
  issqn.cServTribMun = texto("cServTribMun");
  issqn.cNatOp = inteiro("cNatOp");
  issqn.indIncFisc = enumDoCodigo(texto("indIncFisc"), kCodigosIndIncFisc);
}

// vCFe and vCFeLei12741 are read before the inner groups are extracted. Tags such as vPIS occur in
// both ICMSTot and ISSQNtot, and only the group extracted last tells them apart. A missing group
// leaves its part of the model untouched.
void TCFeR::leTotal() {
  if (!grupo(1, "total")) return;
  TTotal& total = cfe_.total;
  total.vCFe = decimal("vCFe");
  total.vCFeLei12741 = decimal("vCFeLei12741");
  if (grupo(2, "ICMSTot")) {
    TICMSTot& icms = total.ICMSTot;
    icms.vICMS = decimal("vICMS");
    icms.vProd = decimal("vProd");
    icms.vDesc = decimal("vDesc");
    icms.vPIS = decimal("vPIS");
    icms.vCOFINS = decimal("vCOFINS");
    icms.vPISST = decimal("vPISST");
    icms.vCOFINSST = decimal("vCOFINSST");
    icms.vOutro = decimal("vOutro");
  }
  if (grupo(2, "ISSQNtot")) {
    TISSQNtot& issqn = total.ISSQNtot;
    issqn.vBC = decimal("vBC");
    issqn.vISS = decimal("vISS");
    issqn.vPIS = decimal("vPIS");
    issqn.vCOFINS = decimal("vCOFINS");
    issqn.vPISST = decimal("vPISST");
    issqn.vCOFINSST = decimal("vCOFINSST");
  }
  if (grupo(2, "DescAcrEntr")) {
    total.DescAcrEntr.vDescSubtot = decimal("vDescSubtot");
    total.DescAcrEntr.vAcresSubtot = decimal("vAcresSubtot");
  }
}

void TCFeR::lePgto() {
  if (!grupo(1, "pgto")) return;
  // Read before the loop, whose first grupo call moves the reader on to a payment.
  cfe_.pgto.vTroco = decimal("vTroco");
  for (int ocorrencia = 1; grupo(2, "MP", ocorrencia); ++ocorrencia) {
    TMPCollectionItem& mp = cfe_.pgto.Add();
    mp.cMP = enumDoCodigo(texto("cMP"), kCodigosMP);
    mp.vMP = decimal("vMP");
    mp.cAdmC = inteiro("cAdmC");
  }
}

void TCFeR::leInfAdic() {
  if (!grupo(1, "infAdic")) return;
  TInfAdic& infAdic = cfe_.infAdic;
  infAdic.infCpl = texto("infCpl");
  if (cfe_.infCFe.versao > kVersao007) return;
  // Marks where the new notes begin, so that only they are copied to the document's list: with 2
  // notes there before and 3 read, indexes 2 to 4 are copied.
  const int antes = infAdic.obsFisco.Count();
  LeObsFisco(Leitor, 2, infAdic.obsFisco);
  for (int i = antes; i < infAdic.obsFisco.Count(); ++i) {
    cfe_.obsFisco.Add() = infAdic.obsFisco[static_cast<size_t>(i)];
  }
}

// Cannot repeat the notes copied by leInfAdic, which stops at versions above 0.07.
void TCFeR::leObsFiscoForaDeInfAdic() {
  // From 0.08 on, obsFisco may stand anywhere in the document.
  if (cfe_.infCFe.versao >= kVersao008) LeObsFisco(Leitor, 1, cfe_.obsFisco);
}

}  // namespace bobinix
