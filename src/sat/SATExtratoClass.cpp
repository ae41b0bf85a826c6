/*
 * Keeps what an extract is made from: the sale, the cancellation and the kind of extract, given by
 * the caller or else taken from the linked TBxSAT. The ImprimeExtrato methods here only record
 * that choice. The link to TBxSAT is kept in step on both sides, and the text of the QR code is
 * put together from values passed in.
 */
#include "sat/SATExtratoClass.h"

#include "base/Errors.h"
#include "format/Ansi.h"
#include "format/DateFormat.h"
#include "format/NumberFormat.h"
#include "format/Paths.h"
#include "format/Strings.h"
#include "sat/BxSAT.h"

namespace bobinix {

TBxSATExtratoClass::TBxSATExtratoClass()
    : MsgAppQRCode(
          ansi("Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore "
               "(Apple) e PlayStore (Android)")) {}

TBxSATExtratoClass::~TBxSATExtratoClass() = default;

void TBxSATExtratoClass::SetBxSAT(TBxSAT* sat) {
  TBxSAT* anterior = bxSAT_.get();
  if (anterior == sat) return;
  // Stored before either SetExtrato call, so that a call back here with the same `sat` ends at the
  // equality test. The Extrato() checks leave alone a side that already points elsewhere or is
  // already linked.
  bxSAT_.set(sat);
  if (anterior && anterior->Extrato() == this) anterior->SetExtrato(nullptr);
  if (sat && sat->Extrato() != this) sat->SetExtrato(this);
}

void TBxSATExtratoClass::ImprimeExtratoVenda(TCFe* cfe) {
  cfe_ = cfe ? cfe : cfeDoSAT();
  tipoExtrato_ = TTipoExtrato::teVenda;
}

void TBxSATExtratoClass::ImprimeExtratoResumo(TCFe* cfe) {
  cfe_ = cfe ? cfe : cfeDoSAT();
  tipoExtrato_ = TTipoExtrato::teResumido;
}

void TBxSATExtratoClass::ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc) {
  TCFe* venda = cfe ? cfe : cfeDoSAT();
  // A lookup that throws for want of a BxSAT does so before any member is assigned, so the former
  // documents and kind stay together.
  cfeCanc_ = cfeCanc ? cfeCanc : cfeCancDoSAT();
  cfe_ = venda;
  tipoExtrato_ = TTipoExtrato::teCancelamento;
}

std::string TBxSATExtratoClass::PastaPDFSeparada(const std::string& pasta) const {
  return CaminhoComBarra(pasta) + "SAT";
}

std::string TBxSATExtratoClass::ConteudoQRCode(std::string_view chave, DateTime emissao,
                                               Currency valor, std::string_view cpfCnpj,
                                               std::string_view assinaturaQRCODE) {
  std::string conteudo(chave);
  conteudo += '|';
  conteudo += FormataDataHoraBR(emissao, "YYYYMMDDhhnnss");
  conteudo += '|';
  conteudo += NumeroComSeparador(valor.toDouble(), '.', "0.00");
  conteudo += '|';
  conteudo += trim(cpfCnpj);
  conteudo += '|';
  conteudo += assinaturaQRCODE;
  return conteudo;
}

TCFe* TBxSATExtratoClass::cfeDoSAT() const {
  if (!bxSAT_) throw Exception(ansi("Componente BxSAT não atribuído"));
  return &bxSAT_->CFe();
}

TCFeCanc* TBxSATExtratoClass::cfeCancDoSAT() const {
  if (!bxSAT_) throw Exception(ansi("Componente BxSAT não atribuído"));
  return &bxSAT_->CFeCanc();
}

}  // namespace bobinix
