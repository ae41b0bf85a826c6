/*
 * Reads the XML of an invoice into a TNFe, one group after another. LeNFe first takes the layout
 * version from the attributes, because later methods ask desde() which fields that layout has. A
 * method then cuts out its group with grupo(), which makes it the text that the following field
 * reads search, so a group's own fields are read before a nested group is cut. A missing group
 * leaves its part of the model as it was, apart from the consumer's indicator and the lists, which
 * are cleared before they are filled.
 */
#include "nfce/NFeR.h"

#include <algorithm>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "xml/FieldConversion.h"

namespace bobinix {

using namespace nfe;
namespace {

// Country code of Brazil in the table the NF-e layout uses for cPais.
constexpr int kPaisBrasil = 1058;

// Only builds the exception; the caller throws it.
Exception atributoAusente(std::string_view atributo) {
  return Exception(ansi("Não encontrei o atributo: ") + std::string(atributo));
}

// A presence test, not a check of the access key: "NFe" alone fails, "NFe35" passes, and an empty
// text fails.
bool temDigito(std::string_view texto) {
  return std::any_of(texto.begin(), texto.end(), isDigit);
}

// Works on its own copy and removes the first match alone; a text without the passage comes back
// unchanged.
std::string removePrimeira(std::string texto, std::string_view trecho) {
  if (const size_t pos = texto.find(trecho); pos != std::string::npos)
    texto.erase(pos, trecho.size());
  return texto;
}

}  // namespace

// Each bound is exclusive, so a version belongs to the highest layout it reaches: 3.00 gives
// ve300, 3.10 gives ve310 and 4.00 gives ve400. Anything below 3 counts as ve200 and anything
// above 4 as ve400.
TpcnVersaoDF VersaoNFeDe(double versao) {
  if (versao < 3) return TpcnVersaoDF::ve200;
  if (versao < 3.1) return TpcnVersaoDF::ve300;
  if (versao < 4) return TpcnVersaoDF::ve310;
  return TpcnVersaoDF::ve400;
}

// An empty cut means the group is missing. Occurrences count from 1, so callers walk repeated
// groups until the first false. A group of level n is looked for inside the current one of level n
// - 1, which lets a loop go on to the next occurrence after reading nested groups.
bool TNFeR::grupo(int nivel, std::string_view tag, int ocorrencia) {
  return !Leitor.ExtraiGrupo(nivel, tag, {}, ocorrencia).empty();
}

void TNFeR::LeNFe() {
  Leitor.SetGrupoArquivo();
  // Must come before the groups: it sets versao_, and until then desde() answers for the default,
  // ve400.
  LeAtributos();
  LeIde();
  LeEmit();
  LeAvulsa();
  LeDest();
  LeLocal("retirada", nfe_.Retirada);
  LeLocal("entrega", nfe_.Entrega);
  LeAutXML();
  // The item reader narrows the text to one det at a time and releases it on leaving, so the
  // groups from total onwards are searched in the document again.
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
  // The -1 marks an unreadable number, so a missing version and a negative one end in the same
  // error. versao_ changes only after both checks have passed.
  const double versao = TextoParaNumeroPadrao(Leitor.LeAtributo("versao", "infNFe"), -1);
  if (versao < 0) throw atributoAusente("versao");
  nfe_.infNFe.versao = versao;
  versao_ = VersaoNFeDe(versao);
}

void TNFeR::LeIde() {
  if (!grupo(1, "ide")) return;
  TIde& ide = nfe_.Ide;
  ide.cUF = Leitor.LeInteiro("cUF");
  ide.cNF = Leitor.LeInteiro("cNF");
  // A zero code is kept apart from "not read".
  if (ide.cNF == 0) ide.cNF = -2;
  ide.natOp = Leitor.LeTexto("natOp");
  ide.indPag = Leitor.LeCodigo("indPag", kCodigosIndicadorPagamento);
  ide.mod = Leitor.LeInteiro("mod");
  ide.serie = Leitor.LeInteiro("serie");
  ide.nNF = Leitor.LeInteiro("nNF");
  // From 3.10 on the tag holds date, time and offset. It is read twice, as a moment and as text,
  // because the offset is kept in a field of its own.
  if (desde(TpcnVersaoDF::ve310)) {
    ide.dhEmi = Leitor.LeDataHora("dhEmi");
    ide.fusoDhEmi = FusoHorarioXML(Leitor.LeTexto("dhEmi"));
    ide.dhSaiEnt = Leitor.LeDataHora("dhSaiEnt");
  } else {
    // Older layouts carry dates alone; the 3.00 NFC-e pilot already wrote
    // dhEmi, which is read when dEmi is absent.
    ide.dhEmi = Leitor.LeData("dEmi");
    if (ide.dhEmi == 0) {
      ide.dhEmi = Leitor.LeDataHora("dhEmi");
      ide.fusoDhEmi = FusoHorarioXML(Leitor.LeTexto("dhEmi"));
    }
    ide.dhSaiEnt = Leitor.LeData("dSaiEnt");
    // Same fallback as for the issue date; the older layouts give the time of departure apart, in
    // hSaiEnt.
    if (ide.dhSaiEnt == 0) ide.dhSaiEnt = Leitor.LeDataHora("dhSaiEnt");
    ide.hSaiEnt = Leitor.LeHora("hSaiEnt");
  }
  ide.tpNF = Leitor.LeCodigo("tpNF", kCodigosTipoNFe);
  // Fields introduced with 3.10 are skipped for older layouts, which keep the model's defaults.
  if (desde(TpcnVersaoDF::ve310)) ide.idDest = Leitor.LeCodigo("idDest", kCodigosDestinoOperacao);
  ide.cMunFG = Leitor.LeInteiro("cMunFG");
  ide.tpImp = Leitor.LeCodigo("tpImp", kCodigosTipoImpressao);
  ide.tpEmis = Leitor.LeCodigo("tpEmis", kCodigosTipoEmissao);
  ide.cDV = Leitor.LeInteiro("cDV");
  ide.tpAmb = Leitor.LeCodigo("tpAmb", kCodigosTipoAmbiente);
  ide.finNFe = Leitor.LeCodigo("finNFe", kCodigosFinalidadeNFe);
  if (desde(TpcnVersaoDF::ve310)) {
    ide.indFinal = Leitor.LeCodigo("indFinal", kCodigosConsumidorFinal);
    ide.indPres = Leitor.LeCodigo("indPres", kCodigosPresencaComprador);
  }
  ide.procEmi = Leitor.LeCodigo("procEmi", kCodigosProcessoEmissao);
  ide.verProc = Leitor.LeTexto("verProc");
  ide.dhCont = Leitor.LeDataHora("dhCont");
  ide.xJust = Leitor.LeTexto("xJust");
  LeNFref();
}

void TNFeR::LeNFref() {
  // Cleared first so that reading into a used model does not append to the old references.
  nfe_.Ide.NFref.Clear();
  for (int i = 1; grupo(2, "NFref", i); ++i) {
    TNFref& ref = nfe_.Ide.NFref.Add();
    ref.refNFe = Leitor.LeTextoBruto("refNFe");
    ref.refCTe = Leitor.LeTextoBruto("refCTe");
    // The kinds of reference are tested independently, without else; a kind that is absent leaves
    // its struct at the defaults.
    if (grupo(3, "refNF")) {
      ref.RefNF.cUF = Leitor.LeInteiro("cUF");
      ref.RefNF.AAMM = Leitor.LeTextoBruto("AAMM");
      ref.RefNF.CNPJ = Leitor.LeTextoBruto("CNPJ");
      ref.RefNF.mod = Leitor.LeInteiro("mod");
      // A model that reads as zero is stored as 55, the code of the NF-e.
      if (ref.RefNF.mod == 0) ref.RefNF.mod = 55;
      ref.RefNF.serie = Leitor.LeInteiro("serie");
      ref.RefNF.nNF = Leitor.LeInteiro("nNF");
    }
    if (grupo(3, "refNFP")) {
      ref.RefNFP.cUF = Leitor.LeInteiro("cUF");
      ref.RefNFP.AAMM = Leitor.LeTextoBruto("AAMM");
      ref.RefNFP.CNPJCPF = Leitor.LeCNPJouCPF();
      ref.RefNFP.IE = Leitor.LeTextoBruto("IE");
      ref.RefNFP.mod = Leitor.LeTexto("mod");
      ref.RefNFP.serie = Leitor.LeInteiro("serie");
      ref.RefNFP.nNF = Leitor.LeInteiro("nNF");
    }
    if (grupo(3, "refECF")) {
      // Text, since ECF models such as 2D are not numbers.
      ref.RefECF.mod = Leitor.LeTexto("mod");
      ref.RefECF.nECF = Leitor.LeInteiro("nECF");
      ref.RefECF.nCOO = Leitor.LeInteiro("nCOO");
    }
  }
}

void TNFeR::LeEmit() {
  if (!grupo(1, "emit")) return;
  TEmit& emit = nfe_.Emit;
  emit.CNPJCPF = Leitor.LeCNPJouCPF();
  emit.xNome = Leitor.LeTexto("xNome");
  emit.xFant = Leitor.LeTexto("xFant");
  emit.IE = Leitor.LeTexto("IE");
  emit.IEST = Leitor.LeTexto("IEST");
  emit.IM = Leitor.LeTexto("IM");
  emit.CNAE = Leitor.LeTexto("CNAE");
  emit.CRT = Leitor.LeCodigo("CRT", kCodigosCRT);
  // Comes last because it moves the reader into the address; the emitter's own fields would no
  // longer be in the current group.
  if (grupo(2, "enderEmit")) LeEnderecoNoBrasil(emit.EnderEmit);
}

// Cuts no group itself: the caller must have made current the one that holds the address fields.
void TNFeR::LeEndereco(TEndereco& endereco) {
  endereco.xLgr = Leitor.LeTexto("xLgr");
  endereco.nro = Leitor.LeTexto("nro");
  endereco.xCpl = Leitor.LeTexto("xCpl");
  endereco.xBairro = Leitor.LeTexto("xBairro");
  endereco.cMun = Leitor.LeInteiro("cMun");
  endereco.xMun = Leitor.LeTexto("xMun");
  endereco.UF = Leitor.LeTexto("UF");
  endereco.CEP = Leitor.LeInteiro("CEP");
  endereco.cPais = Leitor.LeInteiro("cPais");
  endereco.xPais = Leitor.LeTexto("xPais");
  endereco.fone = Leitor.LeTexto("fone");
}

// The emitter's and consumer's addresses are in Brazil unless they say not.
void TNFeR::LeEnderecoNoBrasil(TEndereco& endereco) {
  LeEndereco(endereco);
  // The two defaults are independent: an address with a country name but no code gets 1058 and
  // keeps its name.
  if (endereco.cPais == 0) endereco.cPais = kPaisBrasil;
  if (endereco.xPais.empty()) endereco.xPais = "BRASIL";
}

void TNFeR::LeAvulsa() {
  if (!grupo(1, "avulsa")) return;
  TAvulsa& avulsa = nfe_.Avulsa;
  avulsa.CNPJ = Leitor.LeTexto("CNPJ");
  avulsa.xOrgao = Leitor.LeTexto("xOrgao");
  avulsa.matr = Leitor.LeTexto("matr");
  avulsa.xAgente = Leitor.LeTexto("xAgente");
  avulsa.fone = Leitor.LeTexto("fone");
  avulsa.UF = Leitor.LeTexto("UF");
  avulsa.nDAR = Leitor.LeTexto("nDAR");
  avulsa.dEmi = Leitor.LeData("dEmi");
  avulsa.vDAR = Leitor.LeDecimal("vDAR");
  avulsa.repEmi = Leitor.LeTexto("repEmi");
  avulsa.dPag = Leitor.LeData("dPag");
}

void TNFeR::LeDest() {
  TDest& dest = nfe_.Dest;
  // No consumer means a non-contributor. This has to be set explicitly because TDest starts as
  // inContribuinte, which is also what a consumer in a layout before 3.10 keeps in a fresh model.
  if (!grupo(1, "dest")) {
    dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    return;
  }
  dest.CNPJCPF = Leitor.LeCNPJouCPF();
  if (desde(TpcnVersaoDF::ve310)) dest.idEstrangeiro = Leitor.LeTexto("idEstrangeiro");
  dest.xNome = Leitor.LeTexto("xNome");
  if (desde(TpcnVersaoDF::ve310))
    dest.indIEDest = Leitor.LeCodigo("indIEDest", kCodigosIndicadorIEDest);
  dest.IE = Leitor.LeTexto("IE");
  dest.ISUF = Leitor.LeTexto("ISUF");
  dest.IM = Leitor.LeTexto("IM");
  dest.email = Leitor.LeTexto("email");
  if (grupo(2, "enderDest")) LeEnderecoNoBrasil(dest.EnderDest);
}

// The address tags lie directly in this group, and TLocal derives from TEndereco, so LeEndereco
// fills its base part. No country is assumed here, unlike for emitter and consumer.
void TNFeR::LeLocal(std::string_view tag, TLocal& local) {
  if (!grupo(1, tag)) return;
  local.CNPJCPF = Leitor.LeCNPJouCPF();
  local.xNome = Leitor.LeTexto("xNome");
  LeEndereco(local);
  local.email = Leitor.LeTexto("email");
  local.IE = Leitor.LeTexto("IE");
}

void TNFeR::LeAutXML() {
  nfe_.autXML.clear();
  for (int i = 1; grupo(1, "autXML", i); ++i) nfe_.autXML.push_back(Leitor.LeCNPJouCPF());
}

void TNFeR::LeInfNFeSupl() {
  if (!grupo(1, "infNFeSupl")) return;
  // Takes off the CDATA wrapper, opening mark first: "<![CDATA[abc]]>" becomes "abc". A text
  // without the marks passes unchanged.
  nfe_.infNFeSupl.qrCode =
      removePrimeira(removePrimeira(Leitor.LeTexto("qrCode"), "<![CDATA["), "]]>");
  nfe_.infNFeSupl.urlChave = Leitor.LeTexto("urlChave");
}

// Present once the authorisation protocol has been attached to the invoice. Its tpAmb and chNFe
// are stored apart from those of the invoice, and nothing here compares them.
void TNFeR::LeProtNFe() {
  if (!grupo(1, "protNFe")) return;
  TProcNFe& prot = nfe_.procNFe;
  prot.tpAmb = Leitor.LeCodigo("tpAmb", kCodigosTipoAmbiente);
  prot.verAplic = Leitor.LeTexto("verAplic");
  prot.chNFe = Leitor.LeTexto("chNFe");
  prot.dhRecbto = Leitor.LeDataHora("dhRecbto");
  prot.nProt = Leitor.LeTexto("nProt");
  prot.digVal = Leitor.LeTexto("digVal");
  prot.cStat = Leitor.LeInteiro("cStat");
  prot.xMotivo = Leitor.LeTexto("xMotivo");
  prot.cMsg = Leitor.LeInteiro("cMsg");
  prot.xMsg = Leitor.LeTexto("xMsg");
}

}  // namespace bobinix
