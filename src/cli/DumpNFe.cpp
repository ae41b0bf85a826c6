// NF-e/NFC-e documents and their events as TBxNFe loaded them, with the QR
// text and consultation address the DANFE would print.

#include <functional>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/DumpJson.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeDANFeESCPOS.h"

namespace bobinix::cli {
namespace {

// nlohmann makes an object of a list whose elements are all pairs starting with a string, and the
// ordered type keeps them as listed, so moving a line here moves the key in the output.
// Enumerations go through their code tables, while plain numbers such as cUF and mod are written
// directly.
Json jsonIde(const nfe::TIde& ide) {
  return {{"cUF", ide.cUF},
          {"cNF", ide.cNF},
          {"natOp", jsonTexto(ide.natOp)},
          {"indPag", jsonCodigo(ide.indPag, kCodigosIndicadorPagamento)},
          {"mod", ide.mod},
          {"serie", ide.serie},
          {"nNF", ide.nNF},
          {"dhEmi", jsonDataHora(ide.dhEmi)},
          {"dhSaiEnt", jsonDataHora(ide.dhSaiEnt)},
          {"tpNF", jsonCodigo(ide.tpNF, kCodigosTipoNFe)},
          {"idDest", jsonCodigo(ide.idDest, kCodigosDestinoOperacao)},
          {"cMunFG", ide.cMunFG},
          {"tpImp", jsonCodigo(ide.tpImp, kCodigosTipoImpressao)},
          {"tpEmis", jsonCodigo(ide.tpEmis, kCodigosTipoEmissao)},
          {"cDV", ide.cDV},
          {"tpAmb", jsonCodigo(ide.tpAmb, kCodigosTipoAmbiente)},
          {"finNFe", jsonCodigo(ide.finNFe, kCodigosFinalidadeNFe)},
          {"indFinal", jsonCodigo(ide.indFinal, kCodigosConsumidorFinal)},
          {"indPres", jsonCodigo(ide.indPres, kCodigosPresencaComprador)},
          {"procEmi", jsonCodigo(ide.procEmi, kCodigosProcessoEmissao)},
          {"verProc", jsonTexto(ide.verProc)},
          {"dhCont", jsonDataHora(ide.dhCont)},
          {"xJust", jsonTexto(ide.xJust)}};
}

// Shared by the issuer, the recipient and the delivery place, so a key added or renamed here
// changes all three.
Json jsonEndereco(const nfe::TEndereco& ender) {
  return {{"xLgr", jsonTexto(ender.xLgr)},
          {"nro", jsonTexto(ender.nro)},
          {"xCpl", jsonTexto(ender.xCpl)},
          {"xBairro", jsonTexto(ender.xBairro)},
          {"cMun", ender.cMun},
          {"xMun", jsonTexto(ender.xMun)},
          {"UF", jsonTexto(ender.UF)},
          {"CEP", ender.CEP},
          {"cPais", ender.cPais},
          {"xPais", jsonTexto(ender.xPais)},
          {"fone", jsonTexto(ender.fone)}};
}

Json jsonEmit(const nfe::TEmit& emit) {
  return {{"CNPJCPF", jsonTexto(emit.CNPJCPF)},
          {"xNome", jsonTexto(emit.xNome)},
          {"xFant", jsonTexto(emit.xFant)},
          {"enderEmit", jsonEndereco(emit.EnderEmit)},
          {"IE", jsonTexto(emit.IE)},
          {"IEST", jsonTexto(emit.IEST)},
          {"IM", jsonTexto(emit.IM)},
          {"CNAE", jsonTexto(emit.CNAE)},
          {"CRT", jsonCodigo(emit.CRT, kCodigosCRT)}};
}

// Written even when the note names no consumer; the fields then show whatever the model holds, so
// a reader of the JSON must look at the values, not at whether "dest" exists.
Json jsonDest(const nfe::TDest& dest) {
  return {{"CNPJCPF", jsonTexto(dest.CNPJCPF)},
          {"idEstrangeiro", jsonTexto(dest.idEstrangeiro)},
          {"xNome", jsonTexto(dest.xNome)},
          {"enderDest", jsonEndereco(dest.EnderDest)},
          {"indIEDest", jsonCodigo(dest.indIEDest, kCodigosIndicadorIEDest)},
          {"IE", jsonTexto(dest.IE)},
          {"ISUF", jsonTexto(dest.ISUF)},
          {"IM", jsonTexto(dest.IM)},
          {"email", jsonTexto(dest.email)}};
}

Json jsonEntrega(const nfe::TLocal& entrega) {
  Json json = {{"CNPJCPF", jsonTexto(entrega.CNPJCPF)}, {"xNome", jsonTexto(entrega.xNome)}};
  // Merges the address keys into this same object, so the delivery address is flat, while
  // enderEmit and enderDest are nested. update overwrites keys of the same name, so jsonEndereco
  // must not gain a CNPJCPF or xNome. The two keys set below land after the address because new
  // keys go to the end.
  json.update(jsonEndereco(entrega));
  json["email"] = jsonTexto(entrega.email);
  json["IE"] = jsonTexto(entrega.IE);
  return json;
}

// The unit prices vUnCom and vUnTrib are written directly, while the quantities and the other
// amounts pass through jsonValor, which takes a Currency.
Json jsonProd(const nfe::TProd& prod) {
  return {{"nItem", prod.nItem},
          {"cProd", jsonTexto(prod.cProd)},
          {"cEAN", jsonTexto(prod.cEAN)},
          {"xProd", jsonTexto(prod.xProd)},
          {"NCM", jsonTexto(prod.NCM)},
          {"CEST", jsonTexto(prod.CEST)},
          {"CFOP", jsonTexto(prod.CFOP)},
          {"uCom", jsonTexto(prod.uCom)},
          {"qCom", jsonValor(prod.qCom)},
          {"vUnCom", prod.vUnCom},
          {"vProd", jsonValor(prod.vProd)},
          {"cEANTrib", jsonTexto(prod.cEANTrib)},
          {"uTrib", jsonTexto(prod.uTrib)},
          {"qTrib", jsonValor(prod.qTrib)},
          {"vUnTrib", prod.vUnTrib},
          {"vFrete", jsonValor(prod.vFrete)},
          {"vSeg", jsonValor(prod.vSeg)},
          {"vDesc", jsonValor(prod.vDesc)},
          {"vOutro", jsonValor(prod.vOutro)},
          {"indTot", jsonCodigo(prod.indTot, kCodigosIndicadorTotal)}};
}

// The CST is passed as text, never as null, so its key appears even when it is empty. The values
// are matched to ValoresContribuicao by position: base, rate, amount, quantity, amount per unit.
// Its fields all have the same type, so two swapped here would still compile and come out under
// each other's keys.
Json jsonPISouCOFINS(const std::string& imposto, const nfe::TContribuicao& tributo) {
  return jsonContribuicao(
      imposto, jsonTexto(tributo.CST),
      {tributo.vBC, tributo.pAliquota, tributo.vValor, tributo.qBCProd, tributo.vAliqProd});
}

// The fields of the tax groups that the variants common on a consumer
// invoice fill.
Json jsonImposto(const nfe::TImposto& imposto) {
  const nfe::TICMS& icms = imposto.ICMS;
  const nfe::TIPI& ipi = imposto.IPI;
  const nfe::TISSQN& issqn = imposto.ISSQN;
  // Every group is written, whichever ones the document has. An item taxed by ISSQN therefore
  // still shows an ICMS object, with the values the model holds for it, and a group's presence in
  // the JSON says nothing about the XML.
  return {{"vTotTrib", jsonValor(imposto.vTotTrib)},
          {"ICMS",
           {{"orig", icms.orig},
            {"CST", jsonTexto(icms.CST)},
            {"CSOSN", icms.CSOSN},
            {"modBC", icms.modBC},
            {"pRedBC", jsonValor(icms.pRedBC)},
            {"vBC", jsonValor(icms.vBC)},
            {"pICMS", jsonValor(icms.pICMS)},
            {"vICMS", jsonValor(icms.vICMS)},
            {"pFCP", jsonValor(icms.pFCP)},
            {"vFCP", jsonValor(icms.vFCP)},
            {"vBCST", jsonValor(icms.vBCST)},
            {"pICMSST", jsonValor(icms.pICMSST)},
            {"vICMSST", jsonValor(icms.vICMSST)},
            {"vBCSTRet", jsonValor(icms.vBCSTRet)},
            {"vICMSSTRet", jsonValor(icms.vICMSSTRet)},
            {"vICMSDeson", jsonValor(icms.vICMSDeson)},
            {"pCredSN", jsonValor(icms.pCredSN)},
            {"vCredICMSSN", jsonValor(icms.vCredICMSSN)}}},
          {"IPI",
           {{"cEnq", jsonTexto(ipi.cEnq)},
            {"CST", jsonTexto(ipi.CST)},
            {"vBC", jsonValor(ipi.vBC)},
            {"pIPI", jsonValor(ipi.pIPI)},
            {"vIPI", jsonValor(ipi.vIPI)}}},
          {"PIS", jsonPISouCOFINS("PIS", imposto.PIS)},
          {"COFINS", jsonPISouCOFINS("COFINS", imposto.COFINS)},
          {"ISSQN",
           {{"vBC", jsonValor(issqn.vBC)},
            {"vAliq", jsonValor(issqn.vAliq)},
            {"vISSQN", jsonValor(issqn.vISSQN)},
            {"cMunFG", issqn.cMunFG},
            {"cListServ", jsonTexto(issqn.cListServ)}}}};
}

Json jsonDet(const nfe::TDetCollection& det) {
  // Starts as an explicit array: a default Json is null, so a note with no items would otherwise
  // print null instead of []. The other lists in the dump start the same way.
  Json itens = Json::array();
  for (const nfe::TDetCollectionItem& item : det) {
    itens.push_back({{"prod", jsonProd(item.Prod)},
                     {"imposto", jsonImposto(item.Imposto)},
                     {"infAdProd", jsonTexto(item.infAdProd)}});
  }
  return itens;
}

// The totals are those the model holds, not sums of the items above, so a difference between them
// and "det" stays visible in the dump.
Json jsonICMSTot(const nfe::TICMSTot& tot) {
  return {{"vBC", jsonValor(tot.vBC)},
          {"vICMS", jsonValor(tot.vICMS)},
          {"vICMSDeson", jsonValor(tot.vICMSDeson)},
          {"vFCPUFDest", jsonValor(tot.vFCPUFDest)},
          {"vICMSUFDest", jsonValor(tot.vICMSUFDest)},
          {"vICMSUFRemet", jsonValor(tot.vICMSUFRemet)},
          {"vFCP", jsonValor(tot.vFCP)},
          {"vBCST", jsonValor(tot.vBCST)},
          {"vST", jsonValor(tot.vST)},
          {"vFCPST", jsonValor(tot.vFCPST)},
          {"vFCPSTRet", jsonValor(tot.vFCPSTRet)},
          {"vProd", jsonValor(tot.vProd)},
          {"vFrete", jsonValor(tot.vFrete)},
          {"vSeg", jsonValor(tot.vSeg)},
          {"vDesc", jsonValor(tot.vDesc)},
          {"vII", jsonValor(tot.vII)},
          {"vIPI", jsonValor(tot.vIPI)},
          {"vIPIDevol", jsonValor(tot.vIPIDevol)},
          {"vPIS", jsonValor(tot.vPIS)},
          {"vCOFINS", jsonValor(tot.vCOFINS)},
          {"vOutro", jsonValor(tot.vOutro)},
          {"vNF", jsonValor(tot.vNF)},
          {"vTotTrib", jsonValor(tot.vTotTrib)}};
}

// dCompet goes through jsonDataHora and so comes out as "" when the date is zero. cRegTrib is
// written directly, without a code table.
Json jsonISSQNtot(const nfe::TISSQNtot& tot) {
  return {{"vServ", jsonValor(tot.vServ)},
          {"vBC", jsonValor(tot.vBC)},
          {"vISS", jsonValor(tot.vISS)},
          {"vPIS", jsonValor(tot.vPIS)},
          {"vCOFINS", jsonValor(tot.vCOFINS)},
          {"dCompet", jsonDataHora(tot.dCompet)},
          {"vDeducao", jsonValor(tot.vDeducao)},
          {"vOutro", jsonValor(tot.vOutro)},
          {"vDescIncond", jsonValor(tot.vDescIncond)},
          {"vDescCond", jsonValor(tot.vDescCond)},
          {"vISSRet", jsonValor(tot.vISSRet)},
          {"cRegTrib", tot.cRegTrib}};
}

Json jsonPag(const nfe::TpagCollection& pag) {
  Json pagamentos = Json::array();
  for (const nfe::TpagCollectionItem& detPag : pag) {
    pagamentos.push_back({{"indPag", jsonCodigo(detPag.indPag, kCodigosIndicadorPagamento)},
                          {"tPag", jsonCodigo(detPag.tPag, kCodigosFormaPagamento)},
                          {"vPag", jsonValor(detPag.vPag)},
                          {"tpIntegra", jsonCodigo(detPag.tpIntegra, kCodigosTipoIntegracao)},
                          {"CNPJ", jsonTexto(detPag.CNPJ)},
                          {"tBand", jsonCodigo(detPag.tBand, kCodigosBandeiraCartao)},
                          {"cAut", jsonTexto(detPag.cAut)}});
  }
  // The change belongs to the payment collection, not to one payment, so it sits beside the array.
  // Payments of 50 and 20 with 5 of change give two entries in detPag, with vPag 50.0 and 20.0,
  // and one vTroco of 5.0.
  return {{"detPag", pagamentos}, {"vTroco", jsonValor(pag.vTroco)}};
}

// Serves both obsCont and obsFisco, which share one item type; the order of the notes is kept.
Json jsonObservacoes(const TColecao<nfe::TObservacao>& observacoes) {
  Json lista = Json::array();
  for (const nfe::TObservacao& obs : observacoes) {
    lista.push_back({{"xCampo", jsonTexto(obs.xCampo)}, {"xTexto", jsonTexto(obs.xTexto)}});
  }
  return lista;
}

Json jsonInfAdic(const nfe::TInfAdic& infAdic) {
  return {{"infAdFisco", jsonTexto(infAdic.infAdFisco)},
          {"infCpl", jsonTexto(infAdic.infCpl)},
          {"obsCont", jsonObservacoes(infAdic.obsCont)},
          {"obsFisco", jsonObservacoes(infAdic.obsFisco)}};
}

// Written for a bare NF-e too, with the values the model holds when there is no protocol. In an
// authorised document, digVal repeats the digest of the signed note, so it can be compared with
// DigestValue under "Signature".
Json jsonProtNFe(const nfe::TProcNFe& prot) {
  return {{"tpAmb", jsonCodigo(prot.tpAmb, kCodigosTipoAmbiente)},
          {"verAplic", jsonTexto(prot.verAplic)},
          {"chNFe", jsonTexto(prot.chNFe)},
          {"dhRecbto", jsonDataHora(prot.dhRecbto)},
          {"nProt", jsonTexto(prot.nProt)},
          {"digVal", jsonTexto(prot.digVal)},
          {"cStat", prot.cStat},
          {"xMotivo", jsonTexto(prot.xMotivo)},
          {"cMsg", prot.cMsg},
          {"xMsg", jsonTexto(prot.xMsg)}};
}

// A text the DANFE prints and where it came from; a service-table error
// would stop the print, so it is shown in place of the text.
Json jsonTextoImpresso(const std::function<std::string()>& monta, const std::string& origem) {
  // monta() runs inside the try, while the object is being built, so a failure yields the "erro"
  // form alone and never a half-filled one. The dump then goes on with the remaining fields and
  // notes. Only the project's Exception is caught; any other type passes through and ends the
  // command. The origin is kept in both forms.
  try {
    return {{"texto", jsonTexto(monta())}, {"origem", jsonTexto(origem)}};
  } catch (const Exception& erro) {
    return {{"erro", jsonTexto(erro.what())}, {"origem", jsonTexto(origem)}};
  }
}

// The note must come with an empty infNFeSupl.qrCode, because the text in the document takes
// precedence and would be labelled here as built from a CSC. The caller makes sure of this, either
// by testing the field or by clearing it in a copy.
Json jsonQRCodeMontado(const TBxNFeDANFeESCPOS& danfe, const TNFe& semQRCode) {
  const TGeralConfNFe& geral = danfe.BxNFe()->Configuracoes.Geral;
  // The lambda captures by reference, which holds because jsonTextoImpresso calls it before
  // returning and does not keep it.
  Json json = jsonTextoImpresso([&] { return danfe.ConteudoQRCodeNFCe(semQRCode); },
                                geral.CSC().empty() ? "CSC substituto" : "CSC informado");
  json["idCSC"] = geral.IdCSC();
  return json;
}

// The receipt DANFE's own choice, so that the dump shows what it prints; the
// document's texts come first when they are there.
Json jsonImpressao(const TBxNFeDANFeESCPOS& danfe, const TNFe& nfe) {
  Json json;
  // A note without a QR Code gets one "qrCode" entry, built with the configured CSC or its
  // substitute. A note with one shows its own text, marked "infNFeSupl", and gains
  // "qrCodeComCSCInformado" only when a CSC was given.
  if (nfe.infNFeSupl.qrCode.empty()) {
    json["qrCode"] = jsonQRCodeMontado(danfe, nfe);
  } else {
    json["qrCode"] = jsonTextoImpresso([&] { return danfe.ConteudoQRCodeNFCe(nfe); }, "infNFeSupl");
    // With a CSC at hand, the QR it gives shows whether it is the one the
    // document was signed with.
    if (!danfe.BxNFe()->Configuracoes.Geral.CSC().empty()) {
      // The field is cleared in a copy, because the note belongs to the component and is still
      // needed as loaded: the consultation address is read from it just below.
      TNFe semQRCode = nfe;
      semQRCode.infNFeSupl.qrCode.clear();
      json["qrCodeComCSCInformado"] = jsonQRCodeMontado(danfe, semQRCode);
    }
  }
  // The origin passes through jsonTexto, which expects Windows-1252, so the accented label needs
  // ansi(); the plain ASCII labels are the same in both encodings. A missing urlChave means that
  // the address comes from the service table, whose error would show up here as "erro".
  json["urlConsulta"] = jsonTextoImpresso(
      [&] { return danfe.URLConsultaNFCe(nfe); },
      nfe.infNFeSupl.urlChave.empty() ? ansi("tabela de serviços") : "infNFeSupl");
  return json;
}

// All groups but the last are read straight from the note. "impressao" is worked out by asking the
// DANFE, which is the only reason it is passed in, so "infNFeSupl" shows what the file says and
// "impressao" what would be printed.
Json jsonNota(const TBxNFeDANFeESCPOS& danfe, const TNFe& nfe) {
  return {{"infNFe", {{"ID", jsonTexto(nfe.infNFe.ID)}, {"versao", nfe.infNFe.versao}}},
          {"ide", jsonIde(nfe.Ide)},
          {"emit", jsonEmit(nfe.Emit)},
          {"dest", jsonDest(nfe.Dest)},
          {"entrega", jsonEntrega(nfe.Entrega)},
          {"det", jsonDet(nfe.Det)},
          {"total",
           {{"ICMSTot", jsonICMSTot(nfe.Total.ICMSTot)},
            {"ISSQNtot", jsonISSQNtot(nfe.Total.ISSQNtot)}}},
          {"pag", jsonPag(nfe.pag)},
          {"infAdic", jsonInfAdic(nfe.InfAdic)},
          {"Signature", jsonAssinatura(nfe.signature)},
          {"protNFe", jsonProtNFe(nfe.procNFe)},
          {"infNFeSupl",
           {{"qrCode", jsonTexto(nfe.infNFeSupl.qrCode)},
            {"urlChave", jsonTexto(nfe.infNFeSupl.urlChave)}}},
          {"impressao", jsonImpressao(danfe, nfe)}};
}

// The detail keys are the same for every type of event. A cancellation fills xJust and a
// correction letter xCorrecao, so tpEvento tells which of them to look at.
Json jsonInfEvento(const TInfEvento& inf) {
  const TDetEvento& det = inf.detEvento;
  return {{"Id", jsonTexto(inf.Id)},
          {"cOrgao", inf.cOrgao},
          {"tpAmb", jsonCodigo(inf.tpAmb, kCodigosTipoAmbiente)},
          {"CNPJCPF", jsonTexto(inf.CNPJCPF)},
          {"chNFe", jsonTexto(inf.chNFe)},
          {"dhEvento", jsonDataHora(inf.dhEvento)},
          {"tpEvento", jsonTexto(inf.tpEvento)},
          {"nSeqEvento", inf.nSeqEvento},
          {"verEvento", jsonTexto(inf.verEvento)},
          {"detEvento",
           {{"descEvento", jsonTexto(det.descEvento)},
            {"nProt", jsonTexto(det.nProt)},
            {"xJust", jsonTexto(det.xJust)},
            {"xCorrecao", jsonTexto(det.xCorrecao)}}}};
}

// Holds the authority's answer to the event. It repeats chNFe, tpEvento and nSeqEvento from its
// own side, so the answer can be checked against the event it is listed with.
Json jsonRetEvento(const TRetInfEvento& ret) {
  return {{"tpAmb", jsonCodigo(ret.tpAmb, kCodigosTipoAmbiente)},
          {"verAplic", jsonTexto(ret.verAplic)},
          {"cOrgao", ret.cOrgao},
          {"cStat", ret.cStat},
          {"xMotivo", jsonTexto(ret.xMotivo)},
          {"chNFe", jsonTexto(ret.chNFe)},
          {"tpEvento", jsonTexto(ret.tpEvento)},
          {"xEvento", jsonTexto(ret.xEvento)},
          {"nSeqEvento", ret.nSeqEvento},
          {"dhRegEvento", jsonDataHora(ret.dhRegEvento)},
          {"nProt", jsonTexto(ret.nProt)}};
}

}  // namespace

// The DANFE must already be tied to its component, since the notes, the events and the CSC
// settings are all reached through it.
Json dumpNFe(const TBxNFeDANFeESCPOS& danfe) {
  const TBxNFe& componente = *danfe.BxNFe();
  Json notas = Json::array();
  for (int i = 0; i < componente.NotasFiscais.Count(); ++i) {
    notas.push_back(jsonNota(danfe, componente.NotasFiscais.Items(i).NFe));
  }
  // Events are listed beside the notes, not under them, and are matched by chNFe. A file with only
  // events gives an empty "notas".
  Json eventos = Json::array();
  for (const TEventoNFeItem& evento : componente.EventoNFe.Evento) {
    eventos.push_back({{"infEvento", jsonInfEvento(evento.InfEvento)},
                       {"retEvento", jsonRetEvento(evento.RetInfEvento)}});
  }
  // An NFC-e is also labelled "NFe" here; ide.mod tells the two apart.
  return {{"documento", "NFe"}, {"notas", notas}, {"eventos", eventos}};
}

}  // namespace bobinix::cli
