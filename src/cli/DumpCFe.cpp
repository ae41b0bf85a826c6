// The CF-e sale and its cancellation as their readers loaded them.

#include "cli/DumpJson.h"
#include "sat/CFe.h"
#include "sat/CFeCanc.h"

namespace bobinix::cli {
namespace {

// The ide fields a sale and its cancellation share.
Json jsonIdentificacao(const TIdentificacaoCFe& ide) {
  // Each inner pair starts with a string, which makes the JSON library build an object from the
  // list. One entry of another shape would turn the whole result into an array. Values without a
  // json helper go in as the model holds them.
  return {{"cUF", ide.cUF},
          {"cNF", ide.cNF},
          {"mod", ide.mod},
          {"nserieSAT", ide.nserieSAT},
          {"nCFe", ide.nCFe},
          {"DataHoraEmissao", jsonDataHora(ide.DataHoraEmissao)},
          {"cDV", ide.cDV},
          {"CNPJ", jsonTexto(ide.CNPJ)},
          {"signAC", jsonTexto(ide.signAC)},
          {"assinaturaQRCODE", jsonTexto(ide.assinaturaQRCODE)},
          {"numeroCaixa", ide.numeroCaixa}};
}

// Shared by sale and cancellation, so it holds only the fields both issuers have; jsonEmit adds
// the tax regime codes for a sale.
Json jsonEmitente(const TEmitente& emit) {
  const TenderEmit& ender = emit.enderEmit;
  return {{"CNPJ", jsonTexto(emit.CNPJ)},
          {"xNome", jsonTexto(emit.xNome)},
          {"xFant", jsonTexto(emit.xFant)},
          {"IE", jsonTexto(emit.IE)},
          {"IM", jsonTexto(emit.IM)},
          {"enderEmit",
           {{"xLgr", jsonTexto(ender.xLgr)},
            {"nro", jsonTexto(ender.nro)},
            {"xCpl", jsonTexto(ender.xCpl)},
            {"xBairro", jsonTexto(ender.xBairro)},
            {"xMun", jsonTexto(ender.xMun)},
            {"CEP", ender.CEP}}}};
}

Json jsonObsFisco(const TobsFiscoCollection& observacoes) {
  // Starting from array() makes an empty collection come out as [], where a default Json would
  // stay null.
  Json lista = Json::array();
  for (const TobsFiscoCollectionItem& obs : observacoes) {
    lista.push_back({{"xCampo", jsonTexto(obs.xCampo)}, {"xTexto", jsonTexto(obs.xTexto)}});
  }
  return lista;
}

Json jsonIde(const Tide& ide) {
  // New keys go to the end of an ordered object, so tpAmb follows the shared fields. A
  // cancellation uses the shared part alone and shows no tpAmb.
  Json json = jsonIdentificacao(ide);
  json["tpAmb"] = jsonCodigo(ide.tpAmb, kCodigosTipoAmbiente);
  return json;
}

Json jsonEmit(const TEmit& emit) {
  Json json = jsonEmitente(emit);
  json["cRegTrib"] = jsonCodigo(emit.cRegTrib, kCodigosRegTrib);
  json["cRegTribISSQN"] = jsonCodigo(emit.cRegTribISSQN, kCodigosRegTribISSQN);
  json["indRatISSQN"] = jsonCodigo(emit.indRatISSQN, kCodigosIndRatISSQN);
  return json;
}

Json jsonEntrega(const TEntrega& entrega) {
  // Nothing tests whether the sale has a delivery address: empty fields come out as "" and the six
  // keys are present every time.
  return {{"xLgr", jsonTexto(entrega.xLgr)}, {"nro", jsonTexto(entrega.nro)},
          {"xCpl", jsonTexto(entrega.xCpl)}, {"xBairro", jsonTexto(entrega.xBairro)},
          {"xMun", jsonTexto(entrega.xMun)}, {"UF", jsonTexto(entrega.UF)}};
}

Json jsonProd(const TProd& prod) {
  // Built ahead of the object because it needs a loop; it is placed under its key at the end, and
  // is [] for a product without notes.
  Json obsFiscoDet = Json::array();
  for (const TobsFiscoDetCollectionItem& obs : prod.obsFiscoDet) {
    obsFiscoDet.push_back(
        {{"xCampoDet", jsonTexto(obs.xCampoDet)}, {"xTextoDet", jsonTexto(obs.xTextoDet)}});
  }
  // vUnCom and Combustivel go in as the model holds them; the quantity and the other amounts pass
  // through jsonValor, which turns a Currency into a JSON number.
  return {{"cProd", jsonTexto(prod.cProd)},
          {"cEAN", jsonTexto(prod.cEAN)},
          {"xProd", jsonTexto(prod.xProd)},
          {"NCM", jsonTexto(prod.NCM)},
          {"CEST", jsonTexto(prod.CEST)},
          {"CFOP", jsonTexto(prod.CFOP)},
          {"uCom", jsonTexto(prod.uCom)},
          {"qCom", jsonValor(prod.qCom)},
          {"vUnCom", prod.vUnCom},
          {"vProd", jsonValor(prod.vProd)},
          {"indRegra", jsonCodigo(prod.indRegra, kCodigosIndRegra)},
          {"vDesc", jsonValor(prod.vDesc)},
          {"vOutro", jsonValor(prod.vOutro)},
          {"vItem", jsonValor(prod.vItem)},
          {"vRatDesc", jsonValor(prod.vRatDesc)},
          {"vRatAcr", jsonValor(prod.vRatAcr)},
          {"Combustivel", prod.Combustivel},
          {"obsFiscoDet", obsFiscoDet}};
}

Json jsonImposto(const TImposto& imposto) {
  const TICMS& icms = imposto.ICMS;
  const TPIS& pis = imposto.PIS;
  const TPISST& pisST = imposto.PISST;
  const TCOFINS& cofins = imposto.COFINS;
  const TCOFINSST& cofinsST = imposto.COFINSST;
  const TISSQN& issqn = imposto.ISSQN;
  // Every tax group is written whether or not it applies to the item, so CST and CSOSN appear side
  // by side. The five values handed to jsonContribuicao are matched by position: base, rate,
  // amount, quantity base, rate per unit. All five members are Currency, so two swapped values
  // would still compile and land under the wrong keys. The ST groups pass nullptr as their code
  // and the plain tax name, so PISST also has pPIS and vPIS.
  return {{"vItem12741", jsonValor(imposto.vItem12741)},
          {"ICMS",
           {{"Orig", jsonCodigo(icms.Orig, kCodigosOrigem)},
            {"CST", jsonCodigo(icms.CST, kCodigosCSTIcms)},
            {"CSOSN", jsonCodigo(icms.CSOSN, kCodigosCSOSN)},
            {"pICMS", jsonValor(icms.pICMS)},
            {"vICMS", jsonValor(icms.vICMS)}}},
          {"PIS", jsonContribuicao("PIS", jsonCodigo(pis.CST, kCodigosCstPisCofins),
                                   {pis.vBC, pis.pPIS, pis.vPIS, pis.qBCProd, pis.vAliqProd})},
          {"PISST",
           jsonContribuicao("PIS", nullptr,
                            {pisST.vBC, pisST.pPIS, pisST.vPIS, pisST.qBCProd, pisST.vAliqProd})},
          {"COFINS", jsonContribuicao("COFINS", jsonCodigo(cofins.CST, kCodigosCstPisCofins),
                                      {cofins.vBC, cofins.pCOFINS, cofins.vCOFINS, cofins.qBCProd,
                                       cofins.vAliqProd})},
          {"COFINSST", jsonContribuicao("COFINS", nullptr,
                                        {cofinsST.vBC, cofinsST.pCOFINS, cofinsST.vCOFINS,
                                         cofinsST.qBCProd, cofinsST.vAliqProd})},
          {"ISSQN",
           {{"vDeducISSQN", jsonValor(issqn.vDeducISSQN)},
            {"vBC", jsonValor(issqn.vBC)},
            {"vAliq", jsonValor(issqn.vAliq)},
            {"vISSQN", jsonValor(issqn.vISSQN)},
            {"cMunFG", issqn.cMunFG},
            {"cListServ", jsonTexto(issqn.cListServ)},
            {"cServTribMun", jsonTexto(issqn.cServTribMun)},
            {"cNatOp", issqn.cNatOp},
            {"indIncFisc", jsonCodigo(issqn.indIncFisc, kCodigosIndIncFisc)}}}};
}

Json jsonDet(const TDetCollection& det) {
  Json itens = Json::array();
  for (const TDetCollectionItem& item : det) {
    // nItem is the number the model holds, not the position in this loop, so a gap or repeat in
    // the numbering stays visible.
    itens.push_back({{"nItem", item.nItem},
                     {"prod", jsonProd(item.prod)},
                     {"imposto", jsonImposto(item.imposto)},
                     {"infAdProd", jsonTexto(item.infAdProd)}});
  }
  return itens;
}

Json jsonTotal(const TTotal& total) {
  const TICMSTot& icms = total.ICMSTot;
  const TISSQNtot& issqn = total.ISSQNtot;
  // The totals are those the model holds, not sums made here, so they can be compared with the
  // items. vPIS, vCOFINS and their ST amounts occur in both ICMSTot and ISSQNtot; the nesting
  // keeps the equal names apart.
  return {{"vCFe", jsonValor(total.vCFe)},
          {"ICMSTot",
           {{"vICMS", jsonValor(icms.vICMS)},
            {"vProd", jsonValor(icms.vProd)},
            {"vDesc", jsonValor(icms.vDesc)},
            {"vPIS", jsonValor(icms.vPIS)},
            {"vCOFINS", jsonValor(icms.vCOFINS)},
            {"vPISST", jsonValor(icms.vPISST)},
            {"vCOFINSST", jsonValor(icms.vCOFINSST)},
            {"vOutro", jsonValor(icms.vOutro)}}},
          {"ISSQNtot",
           {{"vBC", jsonValor(issqn.vBC)},
            {"vISS", jsonValor(issqn.vISS)},
            {"vPIS", jsonValor(issqn.vPIS)},
            {"vCOFINS", jsonValor(issqn.vCOFINS)},
            {"vPISST", jsonValor(issqn.vPISST)},
            {"vCOFINSST", jsonValor(issqn.vCOFINSST)}}},
          {"DescAcrEntr",
           {{"vDescSubtot", jsonValor(total.DescAcrEntr.vDescSubtot)},
            {"vAcresSubtot", jsonValor(total.DescAcrEntr.vAcresSubtot)}}},
          {"vCFeLei12741", jsonValor(total.vCFeLei12741)}};
}

Json jsonPgto(const TMPCollection& pgto) {
  Json pagamentos = Json::array();
  for (const TMPCollectionItem& mp : pgto) {
    pagamentos.push_back(
        {{"cMP", jsonCodigo(mp.cMP, kCodigosMP)}, {"vMP", jsonValor(mp.vMP)}, {"cAdmC", mp.cAdmC}});
  }
  // The collection also carries the change, so the result is an object around the list: one
  // payment of 20.00 with 5.00 back gives vMP 20.0 inside MP and vTroco 5.0 beside it.
  return {{"MP", pagamentos}, {"vTroco", jsonValor(pgto.vTroco)}};
}

}  // namespace

// The key order written here is the order in the output. obsFisco occurs twice, inside infAdic and
// at the top level, because the model keeps two separate collections; neither stands in for the
// other.
Json dumpCFe(const TCFe& cfe) {
  return {
      {"documento", "CFe"},
      {"infCFe",
       {{"Id", jsonTexto(cfe.infCFe.Id)},
        {"versao", jsonValor(cfe.infCFe.versao)},
        {"versaoDadosEnt", jsonValor(cfe.infCFe.versaoDadosEnt)},
        {"versaoSB", cfe.infCFe.versaoSB}}},
      {"ide", jsonIde(cfe.ide)},
      {"emit", jsonEmit(cfe.emit)},
      {"dest", {{"CNPJCPF", jsonTexto(cfe.dest.CNPJCPF)}, {"xNome", jsonTexto(cfe.dest.xNome)}}},
      {"entrega", jsonEntrega(cfe.entrega)},
      {"det", jsonDet(cfe.det)},
      {"total", jsonTotal(cfe.total)},
      {"pgto", jsonPgto(cfe.pgto)},
      {"infAdic",
       {{"infCpl", jsonTexto(cfe.infAdic.infCpl)},
        {"obsFisco", jsonObsFisco(cfe.infAdic.obsFisco)}}},
      {"obsFisco", jsonObsFisco(cfe.obsFisco)},
      {"Signature", jsonAssinatura(cfe.Signature)}};
}

Json dumpCFeCanc(const TCFeCanc& canc) {
  // Groups with one key need both pairs of braces: {{"vCFe", x}} is an object, while {"vCFe", x}
  // would become a two-element array. infCFe and ide each bring their own date-time.
  return {{"documento", "CFeCanc"},
          {"infCFe",
           {{"Id", jsonTexto(canc.infCFe.Id)},
            {"chCanc", jsonTexto(canc.infCFe.chCanc)},
            {"versao", jsonValor(canc.infCFe.versao)},
            {"DataHoraEmissao", jsonDataHora(canc.infCFe.DataHoraEmissao)}}},
          {"ide", jsonIdentificacao(canc.ide)},
          {"emit", jsonEmitente(canc.emit)},
          {"dest", {{"CNPJCPF", jsonTexto(canc.dest.CNPJCPF)}}},
          {"total", {{"vCFe", jsonValor(canc.total.vCFe)}}},
          {"infAdic", {{"obsFisco", jsonObsFisco(canc.infAdic.obsFisco)}}},
          {"Signature", jsonAssinatura(canc.Signature)}};
}

}  // namespace bobinix::cli
