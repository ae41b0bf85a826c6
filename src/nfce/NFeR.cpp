/*
 * Fills an NFe/NFC-e model from XML text, one group at a time. LeNFe drives the work: it settles
 * the quote character and the layout version, then calls one reading method per group. A method
 * cuts its group with grupo, and the field readers then read from the group cut last, so a
 * parent's own fields must be read before its child groups are cut. The version kept in versao_
 * decides through desde which tags are read. A group that is absent generally leaves its part of
 * the model as it was.
 */
#include "nfce/NFeR.h"

#include <algorithm>

#include "base/Errors.h"
#include "format/Ansi.h"
#include "format/Convert.h"
#include "format/Strings.h"

namespace bobinix {

using namespace nfe;
namespace {

// Used by LeEnderecoNoBrasil when cPais reads 0; the retirada and entrega addresses keep the 0.
constexpr int kPaisBrasil = 1058;

// Builds the exception without throwing it, so the throw stays visible in LeAtributos.
Exception atributoAusente(std::string_view atributo) {
  return Exception(ansi("Não encontrei o atributo: ") + std::string(atributo));
}

// Empty text gives false, so an Id that is missing and one such as "NFe" with no number are
// rejected alike.
bool temDigito(std::string_view texto) {
  return std::any_of(texto.begin(), texto.end(), isDigit);
}

// Erases the first occurrence only and returns the text unchanged when there is none.
std::string removePrimeira(std::string texto, std::string_view trecho) {
  if (const size_t pos = texto.find(trecho); pos != std::string::npos)
    texto.erase(pos, trecho.size());
  return texto;
}

}  // namespace

// Each bound is exclusive, so a version between two layouts falls to the lower one: 3.05 gives
// ve300, 3.10 gives ve310. Anything below 3 counts as ve200 and anything from 4 up as ve400.
// Negative values are refused by LeAtributos before they get here.
TpcnVersaoDF VersaoNFeDe(double versao) {
  if (versao < 3) return TpcnVersaoDF::ve200;
  if (versao < 3.1) return TpcnVersaoDF::ve300;
  if (versao < 4) return TpcnVersaoDF::ve310;
  return TpcnVersaoDF::ve400;
}

std::string TNFeR::texto(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctTexto, tag).asString();
}
// Same lookup as texto but with the raw text type; used for keys and codes such as refNFe, AAMM
// and CFOP.
std::string TNFeR::bruto(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctTextoBruto, tag).asString();
}
int TNFeR::inteiro(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctInteiro, tag).asInteger();
}
// Goes through double on the way to Currency; fields that must stay double, such as the unit
// prices, call real directly.
Currency TNFeR::decimal(std::string_view tag) const {
  return Currency::fromDouble(real(tag));
}
double TNFeR::real(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctDecimal, tag).asDouble();
}
DateTime TNFeR::data(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctData, tag).asDateTime();
}
DateTime TNFeR::dataHora(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctDataHora, tag).asDateTime();
}
DateTime TNFeR::hora(std::string_view tag) const {
  return Leitor.LeCampo(TipoCampo::ctHora, tag).asDateTime();
}

// An empty cut counts as absent. Occurrences start at 1, and the loops over repeated groups stop
// at the first one not found.
bool TNFeR::grupo(int nivel, std::string_view tag, int ocorrencia) {
  return !Leitor.ExtraiGrupo(nivel, tag, {}, ocorrencia).empty();
}

void TNFeR::LeNFe() {
  Leitor.SetGrupoArquivo();
  // LeItensDoTrecho needs this to rebuild the opening tag of an item exactly as written. One
  // versao=" anywhere selects double quotes, otherwise single ones are assumed; an XML declaration
  // does not count, as it spells the word version.
  aspas_ = Leitor.Arquivo().find("versao=\"") != std::string::npos ? '"' : '\'';
  // Must run before the other groups: it sets versao_, which they consult through desde, and it
  // stops the reading when Id or versao is unusable.
  LeAtributos();
  LeIde();
  LeEmit();
  LeAvulsa();
  LeDest();
  LeLocal("retirada", nfe_.Retirada);
  LeLocal("entrega", nfe_.Entrega);
  LeAutXML();
  LeItens();
  LeTotal();
  LeTransp();
  LeCobr();
  LePagamentos();
  LeInfAdic();
  LeExporta();
  LeCompra();
  LeCana();
  LeInfRespTec();
  bobinix::LeSignature(Leitor, nfe_.signature);
  LeInfNFeSupl();
  LeProtNFe();
}

void TNFeR::LeAtributos() {
  nfe_.infNFe.ID = Leitor.LeAtributo("Id", "infNFe");
  if (!temDigito(nfe_.infNFe.ID)) throw atributoAusente("Id");
  // The -1 marks text that is not a number, so the test below catches it together with negative
  // versions.
  const double versao = TextoParaNumeroPadrao(Leitor.LeAtributo("versao", "infNFe"), -1);
  if (versao < 0) throw atributoAusente("versao");
  nfe_.infNFe.versao = versao;
  versao_ = VersaoNFeDe(versao);
}

void TNFeR::LeIde() {
  if (!grupo(1, "ide")) return;
  TIde& ide = nfe_.Ide;
  ide.cUF = inteiro("cUF");
  ide.cNF = inteiro("cNF");
  // A zero code is kept apart from "not read".
  if (ide.cNF == 0) ide.cNF = -2;
  ide.natOp = texto("natOp");
  // codigo discards the ok flag of the conversion, here and for the other coded fields, so an
  // unknown code is not reported to the caller.
  ide.indPag = codigo("indPag", kCodigosIndicadorPagamento);
  ide.mod = inteiro("mod");
  ide.serie = inteiro("serie");
  ide.nNF = inteiro("nNF");
  if (desde(TpcnVersaoDF::ve310)) {
    ide.dhEmi = dataHora("dhEmi");
    ide.dhSaiEnt = dataHora("dhSaiEnt");
  } else {
    // Older layouts carry dates alone; the 3.00 NFC-e pilot already wrote
    // dhEmi, which is read when dEmi is absent.
    ide.dhEmi = data("dEmi");
    if (ide.dhEmi == 0) ide.dhEmi = dataHora("dhEmi");
    ide.dhSaiEnt = data("dSaiEnt");
    // A date of 0 means nothing was read, so the exit date falls back to dhSaiEnt just as the
    // issue date does; hSaiEnt is kept as a separate time.
    if (ide.dhSaiEnt == 0) ide.dhSaiEnt = dataHora("dhSaiEnt");
    ide.hSaiEnt = hora("hSaiEnt");
  }
  ide.tpNF = codigo("tpNF", kCodigosTipoNFe);
  // For older layouts the field is not touched and keeps the value the model already had.
  if (desde(TpcnVersaoDF::ve310)) ide.idDest = codigo("idDest", kCodigosDestinoOperacao);
  ide.cMunFG = inteiro("cMunFG");
  ide.tpImp = codigo("tpImp", kCodigosTipoImpressao);
  ide.tpEmis = codigo("tpEmis", kCodigosTipoEmissao);
  ide.cDV = inteiro("cDV");
  ide.tpAmb = codigo("tpAmb", kCodigosTipoAmbiente);
  ide.finNFe = codigo("finNFe", kCodigosFinalidadeNFe);
  if (desde(TpcnVersaoDF::ve310)) {
    ide.indFinal = codigo("indFinal", kCodigosConsumidorFinal);
    ide.indPres = codigo("indPres", kCodigosPresencaComprador);
  }
  ide.procEmi = codigo("procEmi", kCodigosProcessoEmissao);
  ide.verProc = texto("verProc");
  ide.dhCont = dataHora("dhCont");
  ide.xJust = texto("xJust");
  // Comes last because it cuts groups at levels 2 and 3, after which the field readers no longer
  // look at ide itself.
  LeNFref();
}

void TNFeR::LeNFref() {
  // Clearing first keeps a second reading into the same model from appending to the old
  // references.
  nfe_.Ide.NFref.Clear();
  for (int i = 1; grupo(2, "NFref", i); ++i) {
    TNFref& ref = nfe_.Ide.NFref.Add();
    // Both keys sit directly in NFref and are read before any level 3 cut moves the readers into
    // refNF, refNFP or refECF.
    ref.refNFe = bruto("refNFe");
    ref.refCTe = bruto("refCTe");
    if (grupo(3, "refNF")) {
      ref.RefNF.cUF = inteiro("cUF");
      ref.RefNF.AAMM = bruto("AAMM");
      ref.RefNF.CNPJ = bruto("CNPJ");
      ref.RefNF.mod = inteiro("mod");
      // A mod that reads 0 becomes 55, while refNFP and refECF keep mod as text with no default.
      if (ref.RefNF.mod == 0) ref.RefNF.mod = 55;
      ref.RefNF.serie = inteiro("serie");
      ref.RefNF.nNF = inteiro("nNF");
    }
    if (grupo(3, "refNFP")) {
      ref.RefNFP.cUF = inteiro("cUF");
      ref.RefNFP.AAMM = bruto("AAMM");
      ref.RefNFP.CNPJCPF = Leitor.LeCNPJouCPF();
      ref.RefNFP.IE = bruto("IE");
      ref.RefNFP.mod = texto("mod");
      ref.RefNFP.serie = inteiro("serie");
      ref.RefNFP.nNF = inteiro("nNF");
    }
    if (grupo(3, "refECF")) {
      ref.RefECF.mod = texto("mod");
      ref.RefECF.nECF = inteiro("nECF");
      ref.RefECF.nCOO = inteiro("nCOO");
    }
  }
}

void TNFeR::LeEmit() {
  if (!grupo(1, "emit")) return;
  TEmit& emit = nfe_.Emit;
  emit.CNPJCPF = Leitor.LeCNPJouCPF();
  emit.xNome = texto("xNome");
  emit.xFant = texto("xFant");
  emit.IE = texto("IE");
  emit.IEST = texto("IEST");
  emit.IM = texto("IM");
  emit.CNAE = texto("CNAE");
  emit.CRT = codigo("CRT", kCodigosCRT);
  // The address is cut only after the emitter's own fields have been read.
  if (grupo(2, "enderEmit")) LeEnderecoNoBrasil(emit.EnderEmit);
}

// Makes no cut of its own: it reads whatever group the caller cut last, and that group is still
// current on return.
void TNFeR::LeEndereco(TEndereco& endereco) {
  endereco.xLgr = texto("xLgr");
  endereco.nro = texto("nro");
  endereco.xCpl = texto("xCpl");
  endereco.xBairro = texto("xBairro");
  endereco.cMun = inteiro("cMun");
  endereco.xMun = texto("xMun");
  endereco.UF = texto("UF");
  endereco.CEP = inteiro("CEP");
  endereco.cPais = inteiro("cPais");
  endereco.xPais = texto("xPais");
  endereco.fone = texto("fone");
}

// The emitter's and consumer's addresses are in Brazil unless they say not.
void TNFeR::LeEnderecoNoBrasil(TEndereco& endereco) {
  LeEndereco(endereco);
  // Code and name are defaulted separately, each only when its own field came out blank.
  if (endereco.cPais == 0) endereco.cPais = kPaisBrasil;
  if (endereco.xPais.empty()) endereco.xPais = "BRASIL";
}

void TNFeR::LeAvulsa() {
  if (!grupo(1, "avulsa")) return;
  TAvulsa& avulsa = nfe_.Avulsa;
  avulsa.CNPJ = texto("CNPJ");
  avulsa.xOrgao = texto("xOrgao");
  avulsa.matr = texto("matr");
  avulsa.xAgente = texto("xAgente");
  avulsa.fone = texto("fone");
  avulsa.UF = texto("UF");
  avulsa.nDAR = texto("nDAR");
  avulsa.dEmi = data("dEmi");
  avulsa.vDAR = decimal("vDAR");
  avulsa.repEmi = texto("repEmi");
  avulsa.dPag = data("dPag");
}

void TNFeR::LeDest() {
  TDest& dest = nfe_.Dest;
  if (!grupo(1, "dest")) {
    // With no dest group the consumer is unidentified and is recorded as a non-contributor; the
    // other Dest fields stay as they were.
    dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    return;
  }
  dest.CNPJCPF = Leitor.LeCNPJouCPF();
  if (desde(TpcnVersaoDF::ve310)) dest.idEstrangeiro = texto("idEstrangeiro");
  dest.xNome = texto("xNome");
  if (desde(TpcnVersaoDF::ve310)) dest.indIEDest = codigo("indIEDest", kCodigosIndicadorIEDest);
  dest.IE = texto("IE");
  dest.ISUF = texto("ISUF");
  dest.IM = texto("IM");
  dest.email = texto("email");
  if (grupo(2, "enderDest")) LeEnderecoNoBrasil(dest.EnderDest);
}

void TNFeR::LeLocal(std::string_view tag, TLocal& local) {
  if (!grupo(1, tag)) return;
  local.CNPJCPF = Leitor.LeCNPJouCPF();
  local.xNome = texto("xNome");
  // TLocal is filled through its address part, without the Brazil defaults. As LeEndereco cuts
  // nothing, email and IE below still come from the same group.
  LeEndereco(local);
  local.email = texto("email");
  local.IE = texto("IE");
}

void TNFeR::LeAutXML() {
  nfe_.autXML.clear();
  for (int i = 1; grupo(1, "autXML", i); ++i) nfe_.autXML.push_back(Leitor.LeCNPJouCPF());
}

void TNFeR::LeInfNFeSupl() {
  if (!grupo(1, "infNFeSupl")) return;
  // The inner call strips the opening mark and the outer one the closing mark: "<![CDATA[abc]]>"
  // becomes "abc]]>" and then "abc". A text without the marks passes through unchanged.
  nfe_.infNFeSupl.qrCode = removePrimeira(removePrimeira(texto("qrCode"), "<![CDATA["), "]]>");
  nfe_.infNFeSupl.urlChave = texto("urlChave");
}

void TNFeR::LeProtNFe() {
  // In a processed document protNFe stands beside NFe rather than inside it, yet it is cut at
  // level 1 like the groups of the invoice. Without it procNFe is left alone.
  if (!grupo(1, "protNFe")) return;
  TProcNFe& prot = nfe_.procNFe;
  prot.tpAmb = codigo("tpAmb", kCodigosTipoAmbiente);
  prot.verAplic = texto("verAplic");
  prot.chNFe = texto("chNFe");
  prot.dhRecbto = dataHora("dhRecbto");
  prot.nProt = texto("nProt");
  prot.digVal = texto("digVal");
  prot.cStat = inteiro("cStat");
  prot.xMotivo = texto("xMotivo");
  prot.cMsg = inteiro("cMsg");
  prot.xMsg = texto("xMsg");
}

}  // namespace bobinix
