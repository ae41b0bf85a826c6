#pragma once

// TBxNFeDANFCEClass: the base of the NFC-e DANFE printers (report and
// receipt printer): receipt width, item and payment options, the copy flag,
// the change amount and the text of a payment line.

#include <set>
#include <string>

#include "format/Currency.h"
#include "nfce/DFeDANFeReport.h"
#include "nfce/NFeTotais.h"

namespace bobinix {

// Parts of a payment line's text.
enum class TpcnInformacoesPagamento { icaTipo, icaBandeira, icaAutorizacao };

class TBxNFeDANFCEClass : public TBxDFeDANFeReport {
 public:
  int EspacoFinal = 38;     // pixels of blank space after the last band
  int LarguraBobina = 302;  // report width in pixels at 96 per inch (80 mm)
  bool ImprimeDescAcrescItem = true;
  bool ImprimeItens = true;
  bool ImprimeQRCodeLateral = false;
  bool ImprimeLogoLateral = false;
  std::set<TpcnInformacoesPagamento> DescricaoPagamentos{TpcnInformacoesPagamento::icaTipo,
                                                         TpcnInformacoesPagamento::icaBandeira};

  bool CopiaConsumidor = false;  // false: the establishment's copy
  Currency vTrocoPadrao;         // change printed when the document has none

  std::string ClassName() const override;

  // "Cartão de Crédito Visa - Aut: 1234": the means, then for an integrated
  // card payment the brand and authorisation, as DescricaoPagamentos asks.
  std::string DescricaoPagamento(const nfe::TpagCollectionItem& pagamento) const;
};

// The printed names of the payment means and card brands.
std::string DescricaoFormaPagamento(TpcnFormaPagamento forma);
std::string NomeBandeiraCartao(TpcnBandeiraCartao bandeira);

}  // namespace bobinix
