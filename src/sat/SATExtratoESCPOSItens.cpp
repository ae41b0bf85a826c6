// Item list of the full ESC/POS extrato: one or two lines per item, then its
// discounts, increases and ISSQN deduction.

#include "base/Ansi.h"
#include "dfe/LinhaItemRecibo.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "posprinter/TextoLiteral.h"
#include "sat/SATExtratoESCPOSBlocos.h"

namespace bobinix {

using namespace extrato_escpos;

void BlocosExtratoESCPOS::Itens() {
  // The column titles are joined by "|" so that Justifica can spread them over the condensed
  // width.
  Adiciona("</ae><c>" + Justifica("#|COD|DESC|QTD|UN|VL UN R$|(VL TR R$)*|VL ITEM R$", C()));
  Adiciona("</linha_simples>");
  const int quantidade = cfe_.det.Count();
  int numero = 0;
  // The last item is found by its position in the list, not by nItem, so gaps in the numbering do
  // no harm.
  for (const TDetCollectionItem& item : cfe_.det) Item(item, ++numero == quantidade);
}

void BlocosExtratoESCPOS::Item(const TDetCollectionItem& item, bool ultimo) {
  const TProd& prod = item.prod;
  const std::string numero = ZerosEsquerda(item.nItem, 3);
  // The product code is also used when the GTIN is asked for but cEAN is blank, so the column is
  // not left empty for that reason.
  const std::string codigo = TextoLiteral(
      extrato_.ImprimeCodigoEan && !EmBranco(prod.cEAN) ? trim(prod.cEAN) : trim(prod.cProd));
  const std::string descricao = TextoLiteral(trim(prod.xProd));
  const std::string unidade = TextoLiteral(trim(prod.uCom));
  const std::string quantidade = Quantidade(prod.qCom);
  const std::string valorUnitario = ValorUnitario(prod);
  // The item's tax goes in brackets between unit price and item value, as in " (1,23) ". Without
  // tax a single space keeps the two values apart.
  const std::string tributos =
      item.imposto.vItem12741 > Currency() ? " (" + Valor(item.imposto.vItem12741) + ") " : " ";
  const std::string valorItem = Valor(prod.vProd);

  if (extrato_.ImprimeEmUmaLinha) {
    // The description is passed separately from the code before it and the values after it, so
    // LinhaItemUmaLinha can fit the three parts to the width.
    Adiciona("</ae><c>" + LinhaItemUmaLinha(numero + " " + codigo + " ", descricao,
                                            " " + quantidade + " " + unidade + " X " +
                                                valorUnitario + tributos + valorItem,
                                            C()));
  } else {
    Adiciona("</ae><c>" + numero + " " + codigo + " " + descricao);
    // Fixed column widths align the values from item to item: 15 + 1 + 6 + 3 + 13 puts the "|"
    // after 38 characters when each value fits its column. Justifica then spreads the rest.
    const std::string valores = PreencheDireita(quantidade, 15) + " " +
                                PreencheDireita(unidade, 6) + " X " +
                                PreencheDireita(valorUnitario, 13) + "|" + tributos + valorItem;
    Adiciona("</ae><c>" + Justifica(valores, C()));
  }
  // The blank line separates an item's details from the next item, so it is dropped after the last
  // item and after items without details.
  if (DetalhesDoItem(item) && !ultimo) Adiciona(" ");
}

// An integral quantity prints as plain digits, without the mask.
std::string BlocosExtratoESCPOS::Quantidade(Currency quantidade) const {
  // The remainder is taken on the scaled integer, so the test is exact: 2.5 leaves one and uses
  // the mask, while 2 prints as "2". Whole quantities get no thousands separator, so 1500 stays
  // "1500".
  if (quantidade.raw() % Currency::kScale != 0) {
    return FormataNumeroBR(quantidade.toDouble(), extrato_.CasasDecimais.MaskqCom);
  }
  return std::to_string(quantidade.raw() / Currency::kScale);
}

// Fuel prices carry three decimals.
std::string BlocosExtratoESCPOS::ValorUnitario(const TProd& prod) const {
  // The fuel mask overrides the configured one, so 5.899 prints as 5,899.
  return FormataNumeroBR(prod.vUnCom,
                         prod.Combustivel ? ",0.000" : extrato_.CasasDecimais.MaskvUnCom);
}

bool BlocosExtratoESCPOS::DetalhesDoItem(const TDetCollectionItem& item) {
  bool adicionou = false;
  const auto linha = [&](const std::string& rotulo, Currency valor, std::string_view mascara) {
    // Zero and negative amounts add no line and leave adicionou unchanged, so the caller can tell
    // whether details were printed.
    if (valor <= Currency()) return;
    Adiciona("</ae><c>" + Justifica(rotulo + Valor(valor, mascara), C()));
    adicionou = true;
  };
  const TProd& prod = item.prod;
  if (extrato_.ImprimeDescAcrescItem) {
    // Amounts are stored positive and the mask supplies the sign: a vDesc of 1.50 prints as -1,50.
    linha("desconto sobre item|", prod.vDesc, "-,0.00");
    linha(ansi("acréscimo sobre item|"), prod.vOutro, "+,0.00");
    linha("rateio de desconto sobre subtotal|", prod.vRatDesc, "-,0.00");
    linha(ansi("rateio de acréscimo sobre subtotal|"), prod.vRatAcr, "+,0.00");
  }
  const TISSQN& issqn = item.imposto.ISSQN;
  // The deduction does not depend on ImprimeDescAcrescItem. The calculation base is added directly
  // rather than through linha, so it prints even when it is zero.
  if (issqn.vDeducISSQN > Currency()) {
    linha(ansi("dedução para ISSQN|"), issqn.vDeducISSQN, "-,0.00");
    Adiciona("</ae><c>" + Justifica(ansi("base de cálculo ISSQN|") + Valor(issqn.vBC), C()));
  }
  return adicionou;
}

}  // namespace bobinix
