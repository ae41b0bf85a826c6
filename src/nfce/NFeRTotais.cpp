// TNFeR from the totals to the technical contact: totals, transport,
// billing, payments, additional information, export, purchase and sugar cane.

#include "format/Convert.h"
#include "nfce/NFeR.h"

namespace bobinix {

using namespace nfe;

// The three subtotals are independent, each cut at level 2 from the same total group. Tags such as
// vBC, vPIS, vCOFINS and vOutro occur in both ICMSTot and ISSQNtot, so reading them before the
// right cut would mix goods with services.
void TNFeR::LeTotal() {
  if (!grupo(1, "total")) return;
  if (grupo(2, "ICMSTot")) {
    TICMSTot& t = nfe_.Total.ICMSTot;
    t.vBC = decimal("vBC");
    t.vICMS = decimal("vICMS");
    t.vICMSDeson = decimal("vICMSDeson");
    t.vFCPUFDest = decimal("vFCPUFDest");
    t.vICMSUFDest = decimal("vICMSUFDest");
    t.vICMSUFRemet = decimal("vICMSUFRemet");
    t.vFCP = decimal("vFCP");
    t.vBCST = decimal("vBCST");
    t.vST = decimal("vST");
    t.vFCPST = decimal("vFCPST");
    t.vFCPSTRet = decimal("vFCPSTRet");
    t.vProd = decimal("vProd");
    t.vFrete = decimal("vFrete");
    t.vSeg = decimal("vSeg");
    t.vDesc = decimal("vDesc");
    t.vII = decimal("vII");
    t.vIPI = decimal("vIPI");
    t.vIPIDevol = decimal("vIPIDevol");
    t.vPIS = decimal("vPIS");
    t.vCOFINS = decimal("vCOFINS");
    t.vOutro = decimal("vOutro");
    t.vNF = decimal("vNF");
    t.vTotTrib = decimal("vTotTrib");
  }
  if (grupo(2, "ISSQNtot")) {
    TISSQNtot& t = nfe_.Total.ISSQNtot;
    t.vServ = decimal("vServ");
    t.vBC = decimal("vBC");
    t.vISS = decimal("vISS");
    t.vPIS = decimal("vPIS");
    t.vCOFINS = decimal("vCOFINS");
    // The one date among the service totals, read without a time.
    t.dCompet = data("dCompet");
    t.vDeducao = decimal("vDeducao");
    t.vOutro = decimal("vOutro");
    t.vDescIncond = decimal("vDescIncond");
    t.vDescCond = decimal("vDescCond");
    t.vISSRet = decimal("vISSRet");
    t.cRegTrib = inteiro("cRegTrib");
  }
  if (grupo(2, "retTrib")) {
    TRetTrib& t = nfe_.Total.retTrib;
    t.vRetPIS = decimal("vRetPIS");
    t.vRetCOFINS = decimal("vRetCOFINS");
    t.vRetCSLL = decimal("vRetCSLL");
    t.vBCIRRF = decimal("vBCIRRF");
    t.vIRRF = decimal("vIRRF");
    t.vBCRetPrev = decimal("vBCRetPrev");
    t.vRetPrev = decimal("vRetPrev");
  }
}

void TNFeR::LeTransp() {
  if (!grupo(1, "transp")) return;
  TTransp& transp = nfe_.Transp;
  // modFrete, vagao and balsa belong to transp itself and must be read before the first level 2
  // cut.
  transp.modFrete = inteiro("modFrete");
  transp.vagao = texto("vagao");
  transp.balsa = texto("balsa");
  if (grupo(2, "transporta")) {
    transp.Transporta.CNPJCPF = Leitor.LeCNPJouCPF();
    transp.Transporta.xNome = texto("xNome");
    transp.Transporta.IE = texto("IE");
    transp.Transporta.xEnder = texto("xEnder");
    transp.Transporta.xMun = texto("xMun");
    transp.Transporta.UF = texto("UF");
  }
  if (grupo(2, "retTransp")) {
    transp.retTransp.vServ = decimal("vServ");
    transp.retTransp.vBCRet = decimal("vBCRet");
    transp.retTransp.pICMSRet = decimal("pICMSRet");
    transp.retTransp.vICMSRet = decimal("vICMSRet");
    transp.retTransp.CFOP = bruto("CFOP");
    transp.retTransp.cMunFG = inteiro("cMunFG");
  }
  // Shared by the towing vehicle and the trailers. It reads the current group, so veicTransp or
  // reboque has to be cut just before the call.
  const auto leVeiculo = [this](TVeiculo& veiculo) {
    veiculo.placa = texto("placa");
    veiculo.UF = texto("UF");
    veiculo.RNTC = texto("RNTC");
  };
  if (grupo(2, "veicTransp")) leVeiculo(transp.veicTransp);
  transp.Reboque.Clear();
  // The loop condition cuts trailer i before Add creates its record, so the failed last try adds
  // nothing.
  for (int i = 1; grupo(2, "reboque", i); ++i) leVeiculo(transp.Reboque.Add());
  transp.Vol.Clear();
  for (int i = 1; grupo(2, "vol", i); ++i) {
    TVol& vol = transp.Vol.Add();
    vol.qVol = inteiro("qVol");
    vol.esp = texto("esp");
    vol.marca = texto("marca");
    vol.nVol = texto("nVol");
    vol.pesoL = decimal("pesoL");
    vol.pesoB = decimal("pesoB");
    // Each lacres group holds one seal number, so it is cut at level 3 and only its nLacre is
    // kept. This comes after the volume's own fields, as the cut moves the readers away from vol.
    for (int j = 1; grupo(3, "lacres", j); ++j) vol.Lacres.push_back(texto("nLacre"));
  }
}

void TNFeR::LeCobr() {
  if (!grupo(1, "cobr")) return;
  if (grupo(2, "fat")) {
    nfe_.Cobr.Fat.nFat = texto("nFat");
    nfe_.Cobr.Fat.vOrig = decimal("vOrig");
    nfe_.Cobr.Fat.vDesc = decimal("vDesc");
    nfe_.Cobr.Fat.vLiq = decimal("vLiq");
  }
  // Reached only when cobr is present; without that group, instalments already in the model
  // remain.
  nfe_.Cobr.Dup.Clear();
  for (int i = 1; grupo(2, "dup", i); ++i) {
    TDup& dup = nfe_.Cobr.Dup.Add();
    dup.nDup = texto("nDup");
    dup.dVenc = data("dVenc");
    dup.vDup = decimal("vDup");
  }
}

// Layouts before 4.00 repeat the pag group itself (the 3.00 NFC-e pilot
// already had it; 2.00 has none).
void TNFeR::LePagamentos() {
  TpagCollection& pag = nfe_.pag;
  // Done before the version is looked at and before the early return, so a document with no
  // payments leaves an empty list.
  pag.Clear();
  if (desde(TpcnVersaoDF::ve400)) {
    // 4.00: one pag group holding the change and the repeated detPag.
    if (!grupo(1, "pag")) return;
    // vTroco belongs to pag and is read before detPag is cut.
    pag.vTroco = decimal("vTroco");
    for (int i = 1; grupo(2, "detPag", i); ++i) LePagamento(pag.Add(), 3);
  } else {
    // Here pag is at level 1, so the card goes to level 2: two pag groups give two payments, each
    // with its own card.
    for (int i = 1; grupo(1, "pag", i); ++i) LePagamento(pag.Add(), 2);
  }
}

// Reads the payment group just cut out; its card group sits one level below.
void TNFeR::LePagamento(TpagCollectionItem& pagamento, int nivelCartao) {
  pagamento.indPag = codigo("indPag", kCodigosIndicadorPagamento);
  pagamento.tPag = codigo("tPag", kCodigosFormaPagamento);
  pagamento.vPag = decimal("vPag");
  // The level has to be one more than that of the group the caller cut: 3 under detPag, 2 under a
  // repeated pag. Payments without a card leave these fields untouched.
  if (grupo(nivelCartao, "card")) {
    pagamento.tpIntegra = codigo("tpIntegra", kCodigosTipoIntegracao);
    pagamento.CNPJ = texto("CNPJ");
    pagamento.tBand = codigo("tBand", kCodigosBandeiraCartao);
    pagamento.cAut = texto("cAut");
  }
}

void TNFeR::LeInfAdic() {
  if (!grupo(1, "infAdic")) return;
  TInfAdic& inf = nfe_.InfAdic;
  // Both free texts are read while infAdic is still current, before the note lists are cut.
  inf.infAdFisco = texto("infAdFisco");
  inf.infCpl = texto("infCpl");
  LeObservacoes("obsCont", inf.obsCont);
  LeObservacoes("obsFisco", inf.obsFisco);
  inf.procRef.Clear();
  for (int i = 1; grupo(2, "procRef", i); ++i) {
    TProcRef& ref = inf.procRef.Add();
    ref.nProc = texto("nProc");
    ref.indProc = inteiro("indProc");
  }
}

// Serves obsCont and obsFisco, which have the same shape; the caller must have infAdic cut at
// level 1. The list is replaced, not extended.
void TNFeR::LeObservacoes(std::string_view tag, TColecao<TObservacao>& lista) {
  lista.Clear();
  for (int i = 1; grupo(2, tag, i); ++i) {
    TObservacao& obs = lista.Add();
    // The name of the note is an attribute on the tag just cut, while its text is an ordinary
    // child field.
    obs.xCampo = Leitor.LeAtributo("xCampo");
    obs.xTexto = texto("xTexto");
  }
}

void TNFeR::LeExporta() {
  if (!grupo(1, "exporta")) return;
  const bool atual = desde(TpcnVersaoDF::ve310);
  // The same model fields are filled from different tags: layout 3.10 and later use UFSaidaPais
  // and xLocExporta, earlier ones UFEmbarq and xLocEmbarq. xLocDespacho has one name for all.
  nfe_.exporta.UFSaidaPais = texto(atual ? "UFSaidaPais" : "UFEmbarq");
  nfe_.exporta.xLocExporta = texto(atual ? "xLocExporta" : "xLocEmbarq");
  nfe_.exporta.xLocDespacho = texto("xLocDespacho");
}

void TNFeR::LeCompra() {
  if (!grupo(1, "compra")) return;
  nfe_.compra.xNEmp = texto("xNEmp");
  // Items have an xPed too; cutting compra first makes this the one of the whole purchase.
  nfe_.compra.xPed = texto("xPed");
  nfe_.compra.xCont = texto("xCont");
}

void TNFeR::LeCana() {
  if (!grupo(1, "cana")) return;
  TCana& cana = nfe_.cana;
  // The season, the totals and the values are read before the daily and deduction lists are cut.
  cana.safra = texto("safra");
  cana.ref = texto("ref");
  cana.qTotMes = decimal("qTotMes");
  cana.qTotAnt = decimal("qTotAnt");
  cana.qTotGer = decimal("qTotGer");
  cana.vFor = decimal("vFor");
  cana.vTotDed = decimal("vTotDed");
  cana.vLiqFor = decimal("vLiqFor");
  cana.fordia.Clear();
  for (int i = 1; grupo(2, "forDia", i); ++i) {
    TForDia& dia = cana.fordia.Add();
    // An attribute, not a field; a day that is no small number reads 0.
    const auto numero = tryStrToInt64(Leitor.LeAtributo("dia"));
    // The range is checked on the 64-bit number before the cast, so a huge value cannot wrap into
    // a plausible day: "15" gives 15, while "35", "-1" and "x" give 0.
    dia.dia = numero && *numero >= 0 && *numero <= 31 ? static_cast<int>(*numero) : 0;
    dia.qtde = decimal("qtde");
  }
  // Cut from the same cana group after the days; the level 2 cuts of forDia do not get in the way
  // of these.
  cana.deduc.Clear();
  for (int i = 1; grupo(2, "deduc", i); ++i) {
    TDeduc& deduc = cana.deduc.Add();
    deduc.xDed = texto("xDed");
    deduc.vDed = decimal("vDed");
  }
}

// Only copies what the document states; hashCSRT is stored as text and is not checked against the
// other fields here.
void TNFeR::LeInfRespTec() {
  if (!grupo(1, "infRespTec")) return;
  nfe_.infRespTec.CNPJ = texto("CNPJ");
  nfe_.infRespTec.xContato = texto("xContato");
  nfe_.infRespTec.email = texto("email");
  nfe_.infRespTec.fone = texto("fone");
  nfe_.infRespTec.idCSRT = inteiro("idCSRT");
  nfe_.infRespTec.hashCSRT = texto("hashCSRT");
}

}  // namespace bobinix
