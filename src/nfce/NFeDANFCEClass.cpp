/*
 * Supplies the printed names of payment means and card brands and joins them into the text of a
 * payment line. The name tables are indexed by the enum's numeric value, so their order must
 * follow the enums.
 */
#include "nfce/NFeDANFCEClass.h"

#include <array>
#include <string_view>

#include "format/Ansi.h"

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

// Other means do not count as cards here, even when tpIntegra says integrated.
bool cartaoIntegrado(const nfe::TpagCollectionItem& pagamento) {
  const bool cartao = pagamento.tPag == TpcnFormaPagamento::fpCartaoCredito ||
                      pagamento.tPag == TpcnFormaPagamento::fpCartaoDebito;
  return cartao && pagamento.tpIntegra == TtpIntegra::tipIntegrado;
}

}  // namespace

std::string DescricaoFormaPagamento(TpcnFormaPagamento forma) {
  // at() throws std::out_of_range for a value beyond the table, so an enum value added without its
  // name fails at once.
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
  // The brand is looked up for integrated cards alone, so tBand is not read for other payments.
  const std::string bandeira = integrado ? NomeBandeiraCartao(pagamento.tBand) : "";
  const std::string autorizacao = integrado ? "- Aut: " + pagamento.cAut : "";
  const auto pede = [this](TpcnInformacoesPagamento parte) {
    return DescricaoPagamentos.contains(parte);
  };
  std::string texto;
  if (pede(TpcnInformacoesPagamento::icaTipo))
    texto += DescricaoFormaPagamento(pagamento.tPag) + " ";
  // The space is added even when the brand is empty: cash with the default parts gives "Dinheiro"
  // and two spaces. The order is fixed here, whatever the set holds.
  if (pede(TpcnInformacoesPagamento::icaBandeira)) texto += bandeira + " ";
  if (pede(TpcnInformacoesPagamento::icaAutorizacao)) texto += autorizacao;
  return texto;
}

}  // namespace bobinix
