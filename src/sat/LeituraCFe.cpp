/*
 * Copies fields of the reader's current group into the CF-e models, tag by tag. The simple helpers
 * read whatever group was cut last, so the caller must cut the right one first; the steps for
 * enderEmit and obsFisco cut their own and leave Grupo changed.
 */
#include "sat/LeituraCFe.h"

#include "format/Ansi.h"
#include "format/Strings.h"

namespace bobinix {

std::string LeTextoDoArquivo(const std::string& nomeArquivo) {
  TLeitor leitor;
  leitor.LeArquivo(nomeArquivo);
  return leitor.TomaArquivo();
}

std::string LeTexto(const TLeitor& leitor, std::string_view tag) {
  return leitor.LeCampo(TipoCampo::ctTexto, tag).asString();
}

int LeInteiro(const TLeitor& leitor, std::string_view tag) {
  return leitor.LeCampo(TipoCampo::ctInteiro, tag).asInteger();
}

Currency LeDecimal(const TLeitor& leitor, std::string_view tag) {
  return Currency::fromDouble(leitor.LeCampo(TipoCampo::ctDecimal, tag).asDouble());
}

std::string ChaveDoId(std::string_view id) {
  // Upper-casing first lets one search match "CFe", "cfe" and "CFE" alike.
  return replaceAll(upperAnsi(id), "CFE", "");
}

void LeDataHoraEmissao(const TLeitor& leitor, TDataHoraEmissao& emissao) {
  emissao.SetdEmi(leitor.LeCampo(TipoCampo::ctDataCompacta, "dEmi").asDateTime());
  emissao.SethEmi(leitor.LeCampo(TipoCampo::ctHoraCompacta, "hEmi").asDateTime());
}

// A tag missing from the group overwrites its field with 0 or empty text.
void LeIdentificacao(const TLeitor& leitor, TIdentificacaoCFe& ide) {
  ide.cUF = LeInteiro(leitor, "cUF");
  ide.cNF = LeInteiro(leitor, "cNF");
  ide.mod = LeInteiro(leitor, "mod");
  ide.nserieSAT = LeInteiro(leitor, "nserieSAT");
  ide.nCFe = LeInteiro(leitor, "nCFe");
  LeDataHoraEmissao(leitor, ide);
  ide.cDV = LeInteiro(leitor, "cDV");
  ide.CNPJ = leitor.LeCampo(TipoCampo::ctTextoBruto, "CNPJ").asString();
  ide.signAC = LeTexto(leitor, "signAC");
  ide.assinaturaQRCODE = LeTexto(leitor, "assinaturaQRCODE");
  ide.numeroCaixa = LeInteiro(leitor, "numeroCaixa");
}

void LeEnderEmit(TLeitor& leitor, TenderEmit& ender) {
  // Without the group, ender keeps what it held.
  if (leitor.ExtraiGrupo(2, "enderEmit").empty()) return;
  ender.xLgr = LeTexto(leitor, "xLgr");
  ender.nro = LeTexto(leitor, "nro");
  ender.xCpl = LeTexto(leitor, "xCpl");
  ender.xBairro = LeTexto(leitor, "xBairro");
  ender.xMun = LeTexto(leitor, "xMun");
  // Read as a number from its digits alone, so "01234-567" becomes 1234567, without the leading
  // zero.
  ender.CEP = LeInteiro(leitor, "CEP");
}

void LeObsFisco(TLeitor& leitor, int nivel, TobsFiscoCollection& obsFisco) {
  // Each cut searches the parent in slot nivel - 1 from its beginning and makes the new group
  // current for both reads below. Grupo is empty once the loop ends.
  for (int ocorrencia = 1; !leitor.ExtraiGrupo(nivel, "obsFisco", {}, ocorrencia).empty();
       ++ocorrencia) {
    TobsFiscoCollectionItem& obs = obsFisco.Add();
    obs.xCampo = leitor.LeAtributo("xCampo");
    obs.xTexto = LeTexto(leitor, "xTexto");
  }
}

}  // namespace bobinix
