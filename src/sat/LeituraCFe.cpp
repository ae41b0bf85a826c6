/*
 * Fills parts of the CF-e models from the reader's current group. The caller cuts that group
 * first; LeEnderEmit and LeObsFisco then cut groups of their own, which moves Grupo, so the
 * parent's own fields have to be read before they are called.
 */
#include "sat/LeituraCFe.h"

#include "base/Ansi.h"
#include "format/Strings.h"

namespace bobinix {

std::string LeTextoDoArquivo(const std::string& nomeArquivo) {
  TLeitor leitor;
  leitor.LeArquivo(nomeArquivo);
  return leitor.TomaArquivo();
}

std::string ChaveDoId(std::string_view id) {
  return replaceAll(upperAnsi(id), "CFE", "");
}

void LeDataHoraEmissao(const TLeitor& leitor, TDataHoraEmissao& emissao) {
  // The date is stored first, so an invalid hEmi leaves the new date in place with the earlier
  // time.
  emissao.SetdEmi(leitor.LeDataCompacta("dEmi"));
  emissao.SethEmi(leitor.LeHoraCompacta("hEmi"));
}

void LeIdentificacao(const TLeitor& leitor, TIdentificacaoCFe& ide) {
  ide.cUF = leitor.LeInteiro("cUF");
  ide.cNF = leitor.LeInteiro("cNF");
  ide.mod = leitor.LeInteiro("mod");
  ide.nserieSAT = leitor.LeInteiro("nserieSAT");
  ide.nCFe = leitor.LeInteiro("nCFe");
  LeDataHoraEmissao(leitor, ide);
  ide.cDV = leitor.LeInteiro("cDV");
  ide.CNPJ = leitor.LeTextoBruto("CNPJ");
  ide.signAC = leitor.LeTexto("signAC");
  ide.assinaturaQRCODE = leitor.LeTexto("assinaturaQRCODE");
  ide.numeroCaixa = leitor.LeInteiro("numeroCaixa");
}

void LeEnderEmit(TLeitor& leitor, TenderEmit& ender) {
  // An absent enderEmit leaves ender as it was, but Grupo is empty from here on.
  if (leitor.ExtraiGrupo(2, "enderEmit").empty()) return;
  ender.xLgr = leitor.LeTexto("xLgr");
  ender.nro = leitor.LeTexto("nro");
  ender.xCpl = leitor.LeTexto("xCpl");
  ender.xBairro = leitor.LeTexto("xBairro");
  ender.xMun = leitor.LeTexto("xMun");
  ender.CEP = leitor.LeInteiro("CEP");
}

void LeObsFisco(TLeitor& leitor, int nivel, TobsFiscoCollection& obsFisco) {
  // Occurrences count from 1, and items are appended to what obsFisco already holds.
  for (int ocorrencia = 1; !leitor.ExtraiGrupo(nivel, "obsFisco", {}, ocorrencia).empty();
       ++ocorrencia) {
    TobsFiscoCollectionItem& obs = obsFisco.Add();
    obs.xCampo = leitor.LeAtributo("xCampo");
    obs.xTexto = leitor.LeTexto("xTexto");
  }
}

}  // namespace bobinix
