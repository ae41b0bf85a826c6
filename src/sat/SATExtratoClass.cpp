/*
 * Chooses the sale or cancellation that an extrato shows and builds the text of its QR code. Each
 * Imprime method takes its documents from the caller or, for a null pointer, from the linked
 * TBxSAT, and only then records the kind of extrato; nothing is drawn here. If a document is
 * missing and no component is linked, ComponenteNaoAtribuido is thrown with the earlier documents
 * and kind still in place.
 */
#include "sat/SATExtratoClass.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/DateFormat.h"
#include "format/NumberFormat.h"
#include "format/Paths.h"
#include "format/Strings.h"
#include "sat/BxSAT.h"

namespace bobinix {

std::string SerieSATExtrato(int numero) {
  return FormataNumeroBR(numero, "000,000,000");
}

std::string DataHoraExtrato(DateTime dataHora) {
  return FormataDataHoraBR(dataHora, "DD/MM/YYYY - hh:nn:ss");
}

std::string ConsumidorNaoIdentificado() {
  return ansi("CONSUMIDOR NÃO IDENTIFICADO");
}

TBxSATExtratoClass::TBxSATExtratoClass()
    : MsgAppQRCode(
          ansi("Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore "
               "(Apple) e PlayStore (Android)")) {}

TBxSATExtratoClass::~TBxSATExtratoClass() = default;

void TBxSATExtratoClass::SetBxSAT(TBxSAT* sat) {
  bxSAT_.link(sat ? &sat->extrato_ : nullptr);
}

void TBxSATExtratoClass::ImprimeExtratoVenda(TCFe* cfe) {
  tomaVenda(cfe);
  tipoExtrato_ = TTipoExtrato::teVenda;
}

void TBxSATExtratoClass::ImprimeExtratoResumo(TCFe* cfe) {
  tomaVenda(cfe);
  tipoExtrato_ = TTipoExtrato::teResumido;
}

// The two pointers are independent: a given sale with a null cancellation takes only the
// cancellation from the component.
void TBxSATExtratoClass::ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc) {
  // Both are checked before either is taken.
  if (!cfe || !cfeCanc) satVinculado();
  tomaCancelamento(cfeCanc);
  tomaVenda(cfe);
  tipoExtrato_ = TTipoExtrato::teCancelamento;
}

std::string TBxSATExtratoClass::PastaPDFSeparada(const std::string& pasta) const {
  return CaminhoComBarra(pasta) + "SAT";
}

std::string TBxSATExtratoClass::ConteudoQRCode(std::string_view chave, DateTime emissao,
                                               Currency valor, std::string_view cpfCnpj,
                                               std::string_view assinaturaQRCODE) {
  // Five fields are joined by four bars, and a blank CPF or CNPJ keeps its place. Key 3519,
  // 17/05/2019 10:20:30, value 12.5, no document and signature AB give
  // "3519|20190517102030|12.50||AB".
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

namespace {

// A sale and its cancellation name these fields alike.
template <class Documento>
std::string ConteudoQRCodeDe(const Documento& documento) {
  return TBxSATExtratoClass::ConteudoQRCode(documento.infCFe.Id, documento.ide.DataHoraEmissao,
                                            documento.total.vCFe, documento.dest.CNPJCPF,
                                            documento.ide.assinaturaQRCODE);
}

}  // namespace

std::string TBxSATExtratoClass::ConteudoQRCode(const TCFe& cfe) {
  return ConteudoQRCodeDe(cfe);
}

std::string TBxSATExtratoClass::ConteudoQRCode(const TCFeCanc& cfeCanc) {
  return ConteudoQRCodeDe(cfeCanc);
}

TBxSAT& TBxSATExtratoClass::satVinculado() const {
  TBxSAT* sat = bxSAT_.get();
  if (!sat) throw ComponenteNaoAtribuido("BxSAT");
  return *sat;
}

// A document given stays its giver's; one taken from the SAT component
// clears when the component dies.
void TBxSATExtratoClass::tomaVenda(TCFe* cfe) {
  // The component is needed only when no document is given. dono is then non-null, since
  // satVinculado throws otherwise, so the next line can dereference it; with a given document dono
  // stays null and is never dereferenced.
  TBxSAT* dono = cfe ? nullptr : &satVinculado();
  cfe_.set(cfe ? cfe : &dono->CFe(), dono);
}

void TBxSATExtratoClass::tomaCancelamento(TCFeCanc* cfeCanc) {
  TBxSAT* dono = cfeCanc ? nullptr : &satVinculado();
  cfeCanc_.set(cfeCanc ? cfeCanc : &dono->CFeCanc(), dono);
}

}  // namespace bobinix
