// TNFeR from the totals to the technical contact: totals, transport,
// billing, payments, additional information, export, purchase and sugar cane.

#include "format/Convert.h"
#include "nfce/NFeR.h"

namespace bobinix {

using namespace nfe;

void TNFeR::LeTotal() {
  if (!grupo(1, "total")) return;
  if (grupo(2, "ICMSTot")) {
    TICMSTot& t = nfe_.Total.ICMSTot;
    t.vBC = Leitor.LeDecimal("vBC");
    t.vICMS = Leitor.LeDecimal("vICMS");
    t.vICMSDeson = Leitor.LeDecimal("vICMSDeson");
    t.vFCPUFDest = Leitor.LeDecimal("vFCPUFDest");
    t.vICMSUFDest = Leitor.LeDecimal("vICMSUFDest");
    t.vICMSUFRemet = Leitor.LeDecimal("vICMSUFRemet");
    t.vFCP = Leitor.LeDecimal("vFCP");
    t.vBCST = Leitor.LeDecimal("vBCST");
    t.vST = Leitor.LeDecimal("vST");
    t.vFCPST = Leitor.LeDecimal("vFCPST");
    t.vFCPSTRet = Leitor.LeDecimal("vFCPSTRet");
    t.vProd = Leitor.LeDecimal("vProd");
    t.vFrete = Leitor.LeDecimal("vFrete");
    t.vSeg = Leitor.LeDecimal("vSeg");
    t.vDesc = Leitor.LeDecimal("vDesc");
    t.vII = Leitor.LeDecimal("vII");
    t.vIPI = Leitor.LeDecimal("vIPI");
    t.vIPIDevol = Leitor.LeDecimal("vIPIDevol");
    t.vPIS = Leitor.LeDecimal("vPIS");
    t.vCOFINS = Leitor.LeDecimal("vCOFINS");
    t.vOutro = Leitor.LeDecimal("vOutro");
    t.vNF = Leitor.LeDecimal("vNF");
    t.vTotTrib = Leitor.LeDecimal("vTotTrib");
  }
  if (grupo(2, "ISSQNtot")) {
    TISSQNtot& t = nfe_.Total.ISSQNtot;
    t.vServ = Leitor.LeDecimal("vServ");
    t.vBC = Leitor.LeDecimal("vBC");
    t.vISS = Leitor.LeDecimal("vISS");
    t.vPIS = Leitor.LeDecimal("vPIS");
    t.vCOFINS = Leitor.LeDecimal("vCOFINS");
    t.dCompet = Leitor.LeData("dCompet");
    t.vDeducao = Leitor.LeDecimal("vDeducao");
    t.vOutro = Leitor.LeDecimal("vOutro");
    t.vDescIncond = Leitor.LeDecimal("vDescIncond");
    t.vDescCond = Leitor.LeDecimal("vDescCond");
    t.vISSRet = Leitor.LeDecimal("vISSRet");
    t.cRegTrib = Leitor.LeInteiro("cRegTrib");
  }
  if (grupo(2, "retTrib")) {
    TRetTrib& t = nfe_.Total.retTrib;
    t.vRetPIS = Leitor.LeDecimal("vRetPIS");
    t.vRetCOFINS = Leitor.LeDecimal("vRetCOFINS");
    t.vRetCSLL = Leitor.LeDecimal("vRetCSLL");
    t.vBCIRRF = Leitor.LeDecimal("vBCIRRF");
    t.vIRRF = Leitor.LeDecimal("vIRRF");
    t.vBCRetPrev = Leitor.LeDecimal("vBCRetPrev");
    t.vRetPrev = Leitor.LeDecimal("vRetPrev");
  }
}

void TNFeR::LeTransp() {
  if (!grupo(1, "transp")) return;
  TTransp& transp = nfe_.Transp;
  transp.modFrete = Leitor.LeInteiro("modFrete");
  transp.vagao = Leitor.LeTexto("vagao");
  transp.balsa = Leitor.LeTexto("balsa");
  if (grupo(2, "transporta")) {
    transp.Transporta.CNPJCPF = Leitor.LeCNPJouCPF();
    transp.Transporta.xNome = Leitor.LeTexto("xNome");
    transp.Transporta.IE = Leitor.LeTexto("IE");
    transp.Transporta.xEnder = Leitor.LeTexto("xEnder");
    transp.Transporta.xMun = Leitor.LeTexto("xMun");
    transp.Transporta.UF = Leitor.LeTexto("UF");
  }
  if (grupo(2, "retTransp")) {
    transp.retTransp.vServ = Leitor.LeDecimal("vServ");
    transp.retTransp.vBCRet = Leitor.LeDecimal("vBCRet");
    transp.retTransp.pICMSRet = Leitor.LeDecimal("pICMSRet");
    transp.retTransp.vICMSRet = Leitor.LeDecimal("vICMSRet");
    transp.retTransp.CFOP = Leitor.LeTextoBruto("CFOP");
    transp.retTransp.cMunFG = Leitor.LeInteiro("cMunFG");
  }
  const auto leVeiculo = [this](TVeiculo& veiculo) {
    veiculo.placa = Leitor.LeTexto("placa");
    veiculo.UF = Leitor.LeTexto("UF");
    veiculo.RNTC = Leitor.LeTexto("RNTC");
  };
  if (grupo(2, "veicTransp")) leVeiculo(transp.veicTransp);
  transp.Reboque.Clear();
  for (int i = 1; grupo(2, "reboque", i); ++i) leVeiculo(transp.Reboque.Add());
  transp.Vol.Clear();
  for (int i = 1; grupo(2, "vol", i); ++i) {
    TVol& vol = transp.Vol.Add();
    vol.qVol = Leitor.LeInteiro("qVol");
    vol.esp = Leitor.LeTexto("esp");
    vol.marca = Leitor.LeTexto("marca");
    vol.nVol = Leitor.LeTexto("nVol");
    vol.pesoL = Leitor.LeDecimal("pesoL");
    vol.pesoB = Leitor.LeDecimal("pesoB");
    for (int j = 1; grupo(3, "lacres", j); ++j) vol.Lacres.push_back(Leitor.LeTexto("nLacre"));
  }
}

void TNFeR::LeCobr() {
  if (!grupo(1, "cobr")) return;
  if (grupo(2, "fat")) {
    nfe_.Cobr.Fat.nFat = Leitor.LeTexto("nFat");
    nfe_.Cobr.Fat.vOrig = Leitor.LeDecimal("vOrig");
    nfe_.Cobr.Fat.vDesc = Leitor.LeDecimal("vDesc");
    nfe_.Cobr.Fat.vLiq = Leitor.LeDecimal("vLiq");
  }
  nfe_.Cobr.Dup.Clear();
  for (int i = 1; grupo(2, "dup", i); ++i) {
    TDup& dup = nfe_.Cobr.Dup.Add();
    dup.nDup = Leitor.LeTexto("nDup");
    dup.dVenc = Leitor.LeData("dVenc");
    dup.vDup = Leitor.LeDecimal("vDup");
  }
}

// Layouts before 4.00 repeat the pag group itself (the 3.00 NFC-e pilot
// already had it; 2.00 has none).
void TNFeR::LePagamentos() {
  TpagCollection& pag = nfe_.pag;
  pag.Clear();
  if (desde(TpcnVersaoDF::ve400)) {
    // 4.00: one pag group holding the change and the repeated detPag.
    if (!grupo(1, "pag")) return;
    pag.vTroco = Leitor.LeDecimal("vTroco");
    for (int i = 1; grupo(2, "detPag", i); ++i) LePagamento(pag.Add(), 3);
  } else {
    for (int i = 1; grupo(1, "pag", i); ++i) LePagamento(pag.Add(), 2);
  }
}

// Reads the payment group just cut out; its card group sits one level below.
void TNFeR::LePagamento(TpagCollectionItem& pagamento, int nivelCartao) {
  pagamento.indPag = Leitor.LeCodigo("indPag", kCodigosIndicadorPagamento);
  pagamento.tPag = Leitor.LeCodigo("tPag", kCodigosFormaPagamento);
  pagamento.vPag = Leitor.LeDecimal("vPag");
  if (grupo(nivelCartao, "card")) {
    pagamento.tpIntegra = Leitor.LeCodigo("tpIntegra", kCodigosTipoIntegracao);
    pagamento.CNPJ = Leitor.LeTexto("CNPJ");
    pagamento.tBand = Leitor.LeCodigo("tBand", kCodigosBandeiraCartao);
    pagamento.cAut = Leitor.LeTexto("cAut");
  }
}

void TNFeR::LeInfAdic() {
  if (!grupo(1, "infAdic")) return;
  TInfAdic& inf = nfe_.InfAdic;
  inf.infAdFisco = Leitor.LeTexto("infAdFisco");
  inf.infCpl = Leitor.LeTexto("infCpl");
  LeObservacoes("obsCont", inf.obsCont);
  LeObservacoes("obsFisco", inf.obsFisco);
  inf.procRef.Clear();
  for (int i = 1; grupo(2, "procRef", i); ++i) {
    TProcRef& ref = inf.procRef.Add();
    ref.nProc = Leitor.LeTexto("nProc");
    ref.indProc = Leitor.LeInteiro("indProc");
  }
}

void TNFeR::LeObservacoes(std::string_view tag, TColecao<TObservacao>& lista) {
  lista.Clear();
  for (int i = 1; grupo(2, tag, i); ++i) {
    TObservacao& obs = lista.Add();
    obs.xCampo = Leitor.LeAtributo("xCampo");
    obs.xTexto = Leitor.LeTexto("xTexto");
  }
}

void TNFeR::LeExporta() {
  if (!grupo(1, "exporta")) return;
  const bool atual = desde(TpcnVersaoDF::ve310);
  nfe_.exporta.UFSaidaPais = Leitor.LeTexto(atual ? "UFSaidaPais" : "UFEmbarq");
  nfe_.exporta.xLocExporta = Leitor.LeTexto(atual ? "xLocExporta" : "xLocEmbarq");
  nfe_.exporta.xLocDespacho = Leitor.LeTexto("xLocDespacho");
}

void TNFeR::LeCompra() {
  if (!grupo(1, "compra")) return;
  nfe_.compra.xNEmp = Leitor.LeTexto("xNEmp");
  nfe_.compra.xPed = Leitor.LeTexto("xPed");
  nfe_.compra.xCont = Leitor.LeTexto("xCont");
}

void TNFeR::LeCana() {
  if (!grupo(1, "cana")) return;
  TCana& cana = nfe_.cana;
  cana.safra = Leitor.LeTexto("safra");
  cana.ref = Leitor.LeTexto("ref");
  cana.qTotMes = Leitor.LeDecimal("qTotMes");
  cana.qTotAnt = Leitor.LeDecimal("qTotAnt");
  cana.qTotGer = Leitor.LeDecimal("qTotGer");
  cana.vFor = Leitor.LeDecimal("vFor");
  cana.vTotDed = Leitor.LeDecimal("vTotDed");
  cana.vLiqFor = Leitor.LeDecimal("vLiqFor");
  cana.fordia.Clear();
  for (int i = 1; grupo(2, "forDia", i); ++i) {
    TForDia& dia = cana.fordia.Add();
    // An attribute, not a field; a day that is no small number reads 0.
    dia.dia = tryStrToInt(Leitor.LeAtributo("dia"), 0, 31).value_or(0);
    dia.qtde = Leitor.LeDecimal("qtde");
  }
  cana.deduc.Clear();
  for (int i = 1; grupo(2, "deduc", i); ++i) {
    TDeduc& deduc = cana.deduc.Add();
    deduc.xDed = Leitor.LeTexto("xDed");
    deduc.vDed = Leitor.LeDecimal("vDed");
  }
}

void TNFeR::LeInfRespTec() {
  if (!grupo(1, "infRespTec")) return;
  nfe_.infRespTec.CNPJ = Leitor.LeTexto("CNPJ");
  nfe_.infRespTec.xContato = Leitor.LeTexto("xContato");
  nfe_.infRespTec.email = Leitor.LeTexto("email");
  nfe_.infRespTec.fone = Leitor.LeTexto("fone");
  nfe_.infRespTec.idCSRT = Leitor.LeInteiro("idCSRT");
  nfe_.infRespTec.hashCSRT = Leitor.LeTexto("hashCSRT");
}

}  // namespace bobinix
