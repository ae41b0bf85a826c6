/*
 * Builds the texts the NFC-e printers share: dates, money, payment lines, the approximate-tax
 * line, the QR content and the consultation address. The tables of printed names are indexed by
 * enum value, and DescricaoPagamento joins their entries as the options ask. For the QR content
 * and the address the document's own text comes first; the bound component is needed only when
 * that text is blank.
 */
#include "nfce/NFeDANFCEClass.h"

#include <array>
#include <string_view>

#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/BxNFe.h"
#include "nfce/NFe.h"

namespace bobinix {
namespace {

// In the order of TpcnFormaPagamento.
constexpr std::array<std::string_view, 18> kFormasPagamento{
    "Dinheiro",
    "Cheque",
    "Cartão de Crédito",
    "Cartão de Débito",
    "Crédito Loja",
    "Vale Alimentação",
    "Vale Refeição",
    "Vale Presente",
    "Vale Combustível",
    "Duplicata Mercantil",
    "Boleto Bancário",
    "Sem Pagamento",
    "Outro",
    "Depósito Bancário",
    "Pagamento Instantâneo (PIX)",
    "Transferência bancária, Carteira Digital",
    "Programa de fidelidade, Cashback, Crédito Virtual",
    "Pagamento Instantâneo (PIX) - Estático",
};

// In the order of TpcnBandeiraCartao.
constexpr std::array<std::string_view, 10> kBandeiras{
    "Visa",      "MasterCard", "AmericanExpress", "Sorocred", "Diners Club", "Elo",
    "Hipercard", "Aura",       "Cabal",           "Outros",
};

bool cartaoIntegrado(const nfe::TpagCollectionItem& pagamento) {
  // Both conditions must hold: an integrated payment by other means, or a card payment that is not
  // integrated, gives false and so shows neither brand nor authorisation.
  const bool cartao = pagamento.tPag == TpcnFormaPagamento::fpCartaoCredito ||
                      pagamento.tPag == TpcnFormaPagamento::fpCartaoDebito;
  return cartao && pagamento.tpIntegra == TtpIntegra::tipIntegrado;
}

}  // namespace

std::string DataHoraDANFe(DateTime dataHora) {
  if (dataHora == 0) return {};
  // A zero time part is taken as a date without time, so a document issued at exactly 00:00:00
  // also prints the date alone.
  return FormataDataHoraBR(dataHora,
                           timePart(dataHora) == 0 ? "DD/MM/YYYY" : "DD/MM/YYYY hh:nn:ss");
}

std::string ValorBR(Currency valor, std::string_view mascara) {
  return FormataNumeroBR(valor.toDouble(), mascara);
}

std::string DescricaoFormaPagamento(TpcnFormaPagamento forma) {
  // The enum value is the index, so a new value needs its name at the same position in the table;
  // at() throws std::out_of_range beyond the end. These names have accented letters and go through
  // ansi, while the brand names are plain ASCII.
  return ansi(kFormasPagamento.at(static_cast<size_t>(forma)));
}

std::string NomeBandeiraCartao(TpcnBandeiraCartao bandeira) {
  return std::string(kBandeiras.at(static_cast<size_t>(bandeira)));
}

std::string TBxNFeDANFCEClass::ClassName() const {
  return "TBxNFeDANFCEClass";
}

std::string TBxNFeDANFCEClass::DescricaoPagamento(const nfe::TpagCollectionItem& pagamento) const {
  const bool integrado = cartaoIntegrado(pagamento);
  const std::string bandeira = integrado ? NomeBandeiraCartao(pagamento.tBand) : "";
  const std::string autorizacao = integrado ? "- Aut: " + pagamento.cAut : "";
  const auto pede = [this](TpcnInformacoesPagamento parte) {
    return DescricaoPagamentos.contains(parte);
  };
  std::string texto;
  if (pede(TpcnInformacoesPagamento::icaTipo))
    texto += DescricaoFormaPagamento(pagamento.tPag) + " ";
  // The blank is added even when the brand is empty: cash with the default options gives
  // "Dinheiro" followed by two blanks.
  if (pede(TpcnInformacoesPagamento::icaBandeira)) texto += bandeira + " ";
  if (pede(TpcnInformacoesPagamento::icaAutorizacao)) texto += autorizacao;
  return texto;
}

std::string TBxNFeDANFCEClass::TextoTributos(const TNFe& nfe) const {
  if (ImprimeTributos == TpcnImprimeTributos::trbNenhum) return {};
  // The separate amounts come from the printer's own fields, not from the document. With 1.00,
  // 2.00 and 0.50 the total is 3.50; when the sum is zero, even trbSeparadamente falls through to
  // the document's vTotTrib.
  const Currency soma = vTribFed + vTribEst + vTribMun;
  if (ImprimeTributos == TpcnImprimeTributos::trbSeparadamente && soma > Currency()) {
    return "Tributos Incidentes Lei Federal 12.741/12 - Total R$ " + ValorBR(soma) +
           " Federal R$ " + ValorBR(vTribFed) + " Estadual R$ " + ValorBR(vTribEst) +
           " Municipal R$ " + ValorBR(vTribMun);
  }
  if (nfe.Total.ICMSTot.vTotTrib > Currency()) {
    return "Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " +
           ValorBR(nfe.Total.ICMSTot.vTotTrib);
  }
  return {};
}

std::string TBxNFeDANFCEClass::ConteudoQRCodeNFCe(const TNFe& nfe) const {
  if (const std::string qrCode = trim(nfe.infNFeSupl.qrCode); !qrCode.empty()) return qrCode;
  const nfe::TDest& dest = nfe.Dest;
  // A foreign id wins over the CNPJ or CPF and is passed as it stands, since it may hold letters.
  // With neither filled, the consumer is an empty string.
  const std::string consumidor =
      dest.idEstrangeiro.empty() ? ApenasDigitos(dest.CNPJCPF) : dest.idEstrangeiro;
  // The ID attribute has the prefix "NFe" before the key, so it is reduced to digits before it
  // goes into the address.
  return ComponenteVinculado().MontaURLQRCode(
      nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.versao, nfe.signature.DigestValue,
      nfe.Total.ICMSTot.vICMS, nfe.Total.ICMSTot.vNF, nfe.Ide.dhEmi, nfe.Ide.fusoDhEmi, consumidor,
      ApenasDigitos(nfe.infNFe.ID));
}

std::string TBxNFeDANFCEClass::URLConsultaNFCe(const TNFe& nfe) const {
  if (const std::string url = trim(nfe.infNFeSupl.urlChave); !url.empty()) return url;
  return ComponenteVinculado().MontaURLConsultaNFCe(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.versao);
}

}  // namespace bobinix
