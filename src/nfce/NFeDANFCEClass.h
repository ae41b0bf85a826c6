#pragma once

// TBxNFeDANFCEClass: the base of the NFC-e DANFE printers (report and
// receipt printer): receipt width, item and payment options, the copy flag,
// the change amount and the text of a payment line.

#include <set>
#include <string>
#include <string_view>

#include "format/Currency.h"
#include "format/DateTime.h"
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

  // The approximate-tax line as ImprimeTributos asks: the three amounts
  // given separately, else the document's total; empty when there is none.
  std::string TextoTributos(const TNFe& nfe) const;

  // The document's own QR text, else one built from its data and the
  // component's CSC.
  std::string ConteudoQRCodeNFCe(const TNFe& nfe) const;
  // The address where the key is looked up: the document's, else the
  // state's from the service table.
  std::string URLConsultaNFCe(const TNFe& nfe) const;
};

// The system's short date and long time; the date alone at midnight, and
// nothing for a date the document does not carry.
std::string DataHoraDANFe(DateTime dataHora);
// Money as the DANFE prints it; the default mask is ",0.00".
std::string ValorBR(Currency valor, std::string_view mascara = "");

// The printed names of the payment means and card brands.
std::string DescricaoFormaPagamento(TpcnFormaPagamento forma);
std::string NomeBandeiraCartao(TpcnBandeiraCartao bandeira);

}  // namespace bobinix
