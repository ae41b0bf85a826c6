// The sections of the cancellation DANFE and of the numbering-void report.

#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "format/DocumentNumbers.h"
#include "format/TextShaping.h"
#include "nfce/EventoNFe.h"
#include "nfce/InutNFe.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFeESCPOSBlocos.h"
#include "posprinter/TextoLiteral.h"

namespace bobinix {
namespace {

// The caller supplies the production label because the two reports spell it differently: the event
// passes it unaccented, the numbering void accented. Any value other than taProducao yields the
// homologation text.
std::string Ambiente(TpcnTipoAmbiente ambiente, std::string_view producao) {
  return ambiente == TpcnTipoAmbiente::taProducao ? std::string(producao)
                                                  : ansi("HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

}  // namespace

void BlocosDANFeESCPOS::NotaCancelada(const TNFe& nfe) {
  Adiciona("</fn></ce><n>Nota Fiscal para Consumidor Final</n>");
  // Zero padding keeps the widths fixed: number 123 of series 1 prints as 000000123 and 001.
  Adiciona(ansi("Número: ") + ZerosEsquerda(nfe.Ide.nNF, 9) + ansi(" Série: ") +
           ZerosEsquerda(nfe.Ide.serie, 3));
  Adiciona(ansi("Emissão: ") + DataHoraDANFe(nfe.Ide.dhEmi) + "</n>");
  // A document total of zero drops this line instead of printing 0,00.
  if (nfe.Total.ICMSTot.vNF > Currency()) {
    Adiciona("Valor Documento: R$ " + ValorBR(nfe.Total.ICMSTot.vNF) + "</n>");
  }
  Adiciona(" ");
  Adiciona("<c>CHAVE ACESSO");
  // infNFe.ID starts with "NFe", so the letters are stripped to leave the bare key digits for
  // grouping.
  Adiciona(FormataChaveAcesso(ApenasDigitos(nfe.infNFe.ID)));
  Adiciona("</linha_simples>");
}

// Mixes both halves of the event: the request comes from InfEvento, while environment, status,
// protocol and registration date come from the answer in RetInfEvento. nfe serves just the
// fallback authority code: an ID beginning with NFe35 yields 35.
void BlocosDANFeESCPOS::Evento(const TNFe& nfe, const TEventoNFeItem& evento) {
  const TInfEvento& pedido = evento.InfEvento;
  const TRetInfEvento& resposta = evento.RetInfEvento;
  // An event without its body names no authority: the key's state does.
  const std::string orgao = pedido.cOrgao != 0 ? std::to_string(pedido.cOrgao)
                                               : ApenasDigitos(nfe.infNFe.ID).substr(0, 2);
  Adiciona("</fn><n>EVENTO</n>");
  // Column 11 fits the longest labels, such as "Descrição:" with ten characters, plus one space; a
  // longer label needs a wider column.
  Campos({{"Evento:", pedido.tpEvento},
          {ansi("Descrição:"), pedido.detEvento.descEvento},
          {ansi("Orgão:"), orgao},
          {"Ambiente:", Ambiente(resposta.tpAmb, "PRODUCAO")},
          {ansi("Emissão:"), DataHoraDANFe(pedido.dhEvento)},
          {"Sequencia:", std::to_string(pedido.nSeqEvento)},
          {ansi("Versão:"), pedido.verEvento},
          {"Status:", resposta.xMotivo},
          {"Protocolo:", resposta.nProt},
          {"Registro:", DataHoraDANFe(resposta.dhRegEvento)}},
         11);
  Adiciona("</linha_simples>");
}

void BlocosDANFeESCPOS::ConsumidorCancelado(const TNFe& nfe) {
  // The consumer text takes the full width W_ here, and the vector overload of Adiciona writes its
  // lines.
  Adiciona(Consumidor(nfe, W_));
}

void BlocosDANFeESCPOS::MotivoEvento(const TEventoNFeItem& evento) {
  const TDetEvento& detalhe = evento.InfEvento.detEvento;
  const bool justificativa = !detalhe.xJust.empty();
  if (!justificativa && detalhe.xCorrecao.empty()) return;
  Adiciona("</linha_simples>");
  Adiciona("</fn></ce><n>" + (justificativa ? std::string("JUSTIFICATIVA") : ansi("CORREÇÃO")) +
           "</n>");
  Adiciona("</fn></ae>" + TextoLiteral(justificativa ? detalhe.xJust : detalhe.xCorrecao));
}

void BlocosDANFeESCPOS::TituloInutilizacao() {
  // The title is wrapped before the tags are joined to it, so tag characters do not count towards
  // W_.
  Adiciona("</ce><c><n>" + QuebraTexto(ansi("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E"), W_) + "</n>");
  Adiciona(ansi("</ae> Não possui valor fiscal, simples representação do fato indicado abaixo."));
  Adiciona("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA");
  Adiciona("</linha_simples>");
}

void BlocosDANFeESCPOS::Inutilizacao(const TInutNFe& inutilizacao) {
  Adiciona(ansi("</fn></ce><n>INUTILIZAÇÃO</n>"));
  Campos({{ansi("ÓRGÃO:"), std::to_string(inutilizacao.cUF)},
          {"AMBIENTE:", Ambiente(inutilizacao.tpAmb, ansi("PRODUÇÃO"))},
          {"ANO:", std::to_string(inutilizacao.ano)},
          {"MODELO:", std::to_string(inutilizacao.modelo)},
          {"SERIE:", std::to_string(inutilizacao.serie)},
          {"NUM. INUTILIZADA:",
           std::to_string(inutilizacao.nNFIni) + " a " + std::to_string(inutilizacao.nNFFin)},
          {"STATUS:", std::to_string(inutilizacao.cStat) + " - " + inutilizacao.xMotivo},
          {ansi("NÚM. PROTOCOLO:"),
           inutilizacao.nProt + " " + FormataDataHoraBR(inutilizacao.dhRecbto)}},
         18);
  Adiciona("</linha_simples>");
  if (inutilizacao.xJust.empty()) return;
  Adiciona("</fn></ce><n>JUSTIFICATIVA</n>");
  Adiciona("</fn></ae>" + TextoLiteral(inutilizacao.xJust));
  Adiciona("</linha_simples>");
}

}  // namespace bobinix
