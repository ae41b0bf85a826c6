// The items of the full extrato, one band each with the bands of its
// discounts, increases and ISSQN deduction, and the totals that close them
// (the summary prints the totals alone).

#include <cmath>
#include <vector>

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/NumberFormat.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "report/TextMetrics.h"
#include "sat/SATExtratoReport.h"
#include "sat/SATExtratoReportFr.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// Both printing and measuring use this font. Item derives its line height and its character count
// from it, so giving a label another font without changing the measurement would misplace the
// text.
const Font kFonteItem(9);
// The item's number takes the band's left edge, its text the rest.
constexpr double kLarguraNumero = 20;

std::string Valor(Currency valor, std::string_view mascara = "") {
  return FormataNumeroBR(valor.toDouble(), mascara);
}

// The bands under an item for its discounts and increases, in print order,
// each printed when its value is above 0.
struct DetalheItem {
  const char* nome;
  std::string rotulo;
  // The sign comes from the mask, as the fields hold discounts and increases alike as positive
  // amounts.
  const char* mascara;
  // A pointer to member names the TProd field without tying the entry to an item, so one loop can
  // build the four bands and each callback can read the field from whichever item is printing.
  Currency TProd::*valor;
};

// The list is static, so its entries stay valid after layout. DetalhesDoItem's callbacks hold
// references to them and run only later, during printing.
const std::vector<DetalheItem>& DetalhesDescontoAcrescimo() {
  static const std::vector<DetalheItem> detalhes{
      {"rlbDescontoItem", "desconto sobre item", "-,0.00", &TProd::vDesc},
      {"rlbAcrescimoItem", ansi("acréscimo sobre item"), "+,0.00", &TProd::vOutro},
      {"rlbRateioDesconto", "rateio de desconto sobre subtotal", "-,0.00", &TProd::vRatDesc},
      {"rlbRateioAcrescimo", ansi("rateio de acréscimo sobre subtotal"), "+,0.00",
       &TProd::vRatAcr}};
  return detalhes;
}

}  // namespace

// Item, its detail bands and the totals share one group, and the order of these calls is the print
// order. The callbacks use the group's row() as an index into det, so rowCount must not exceed
// det.Count().
void TBxSATExtratoReportFr::Itens() {
  report::BandGroup& itens = rlVenda.main().addSubDetail();
  // The summary keeps the closing totals only.
  itens.data.rowCount = resumido_ ? 0 : cfe_.det.Count();
  Item(itens);
  DetalhesDoItem(itens);
  Totais(itens);
}

void TBxSATExtratoReportFr::Item(report::BandGroup& itens) {
  // One band serves all the items: its labels are created empty and refilled before each row is
  // printed.
  report::Band& banda = itens.addDetail(report::lineHeight(kFonteItem));
  banda.name = "rlbItem";
  const double altura = report::lineHeight(kFonteItem);
  auto& numero = banda.add<report::Label>("", QRectF(0, 0, kLarguraNumero, altura), kFonteItem);
  auto& texto = banda.add<report::Memo>(
      QRectF(kLarguraNumero, 0, largura_ - kLarguraNumero, altura), kFonteItem);
  auto& total = LinhaTexto(banda, "", kFonteItem, TextAlign::Right);
  // Anchored to the foot of the band, so the value stands level with the last line of the text
  // when the item takes more than one.
  total.align = Align::Bottom;
  // The memo's width expressed in characters, measured with '*' and reduced by two. TextoItem pads
  // and spreads its text to this count.
  const int caracteres = report::charsToReach('*', kFonteItem, texto.bounds.width()) - 2;
  // Runs once per row while printing, so it captures references to the labels and the group, which
  // live in rlVenda. Only the character count, a local, is copied.
  banda.beforePrint = [this, &itens, &numero, &texto, &total, caracteres](bool&) {
    const TDetCollectionItem& item = cfe_.det[static_cast<size_t>(itens.row())];
    numero.text = ZerosEsquerda(item.nItem, 3);
    texto.text = TextoItem(item, caracteres);
    total.text = Valor(item.prod.vProd);
  };
}

std::string TBxSATExtratoReportFr::TextoItem(const TDetCollectionItem& item, int largura) const {
  const TProd& prod = item.prod;
  // The EAN replaces the product code only when the option is on and the EAN is not blank, so an
  // item without one still shows cProd.
  const std::string codigo = extrato_.ImprimeCodigoEan && !trimView(prod.cEAN).empty()
                                 ? trim(prod.cEAN)
                                 : trim(prod.cProd);
  const std::string quantidade = extrato_.QuantidadeFormatada(prod.qCom.toDouble());
  // Fuels take a fixed mask with three decimals; other items follow the mask configured in
  // CasasDecimais.
  const std::string valorUnitario =
      FormataNumeroBR(prod.vUnCom, prod.Combustivel ? ",0.000" : extrato_.CasasDecimais.MaskvUnCom);
  const std::string tributos = item.imposto.vItem12741 > Currency()
                                   ? " (" + Valor(item.imposto.vItem12741) + ") "
                                   : std::string();
  const std::string unidade = trim(prod.uCom);
  if (extrato_.ImprimeEmUmaLinha) {
    const std::string linha =
        codigo + " [DesProd] " + quantidade + " " + unidade + " X " + valorUnitario + tributos;
    // The nine characters of "[DesProd]" are counted in linha.size(), so the finished text ends
    // nine short of largura, and the item's total prints on that same line. With largura 50 and a
    // linha of 38, the description gets 12 characters and the result has 38 - 9 + 12 = 41.
    const int espaco = largura - static_cast<int>(linha.size());
    return replaceAll(linha, "[DesProd]", PreencheDireita(trim(prod.xProd), espaco));
  }
  std::string descricao = codigo + " " + trim(prod.xProd);
  // Additional information appears only in this multi-line form; each ";" in it becomes a line
  // break.
  if (!trimView(item.infAdProd).empty()) descricao += "-" + replaceAll(item.infAdProd, ";", "\r\n");
  // The "|" marks show DistribuiEspacos where to spread the spaces. There are four whether or not
  // tributos is empty, which keeps the columns in the same arrangement from item to item.
  return descricao + "\r\n" +
         DistribuiEspacos(
             quantidade + "|" + unidade + " X " + valorUnitario + "|" + tributos + "||", largura);
}

void TBxSATExtratoReportFr::DetalhesDoItem(report::BandGroup& itens) {
  // Looks the item up at each call, so it is valid only while the group is printing a row. The
  // callbacks below take copies of it.
  const auto itemAtual = [this, &itens]() -> const TDetCollectionItem& {
    return cfe_.det[static_cast<size_t>(itens.row())];
  };
  for (const DetalheItem& detalhe : DetalhesDescontoAcrescimo()) {
    report::Band& banda = Ajustada(itens.addDetail(0), detalhe.nome);
    // Two separate switches: visible is settled once by the option, while beforePrint decides row
    // by row from the item's value.
    banda.visible = extrato_.ImprimeDescAcrescItem;
    const RotuloValor linha = RotuloEValor(banda, detalhe.rotulo, "", kFonteItem, kFonteItem);
    // linha is copied, but its members refer to the labels inside the band, so the assignment
    // below reaches what is printed.
    banda.beforePrint = [itemAtual, linha, &detalhe](bool& imprime) {
      const Currency valor = itemAtual().prod.*detalhe.valor;
      imprime = valor > Currency();
      linha.valor.text = Valor(valor, detalhe.mascara);
    };
  }

  // Whatever ImprimeDescAcrescItem says.
  report::Band& issqn = Ajustada(itens.addDetail(0), "rlbISSQN");
  const RotuloValor deducao =
      RotuloEValor(issqn, ansi("Dedução para ISSQN"), "", kFonteItem, kFonteItem);
  const RotuloValor base =
      RotuloEValor(issqn, ansi("Base de cálculo ISSQN"), "", kFonteItem, kFonteItem);
  issqn.beforePrint = [itemAtual, deducao, base](bool& imprime) {
    const TISSQN& dados = itemAtual().imposto.ISSQN;
    // The deduction alone decides for both lines: an item with a calculation base but no deduction
    // prints neither.
    imprime = dados.vDeducISSQN > Currency();
    deducao.valor.text = Valor(dados.vDeducISSQN, "-,0.00");
    base.valor.text = Valor(dados.vBC);
  };

  // Between an item that had any of those bands and the next.
  report::Band& separacao = Ajustada(itens.addDetail(0), "rlbSeparaItem");
  Espaco(separacao, 6);
  separacao.beforePrint = [this, &itens, itemAtual](bool& imprime) {
    const TDetCollectionItem& item = itemAtual();
    // Repeats the conditions of the bands above. A new detail band needs its condition here too,
    // or items showing only that band would get no space after them.
    bool detalhes = item.imposto.ISSQN.vDeducISSQN > Currency();
    if (extrato_.ImprimeDescAcrescItem)
      for (const DetalheItem& detalhe : DetalhesDescontoAcrescimo())
        detalhes = detalhes || item.prod.*detalhe.valor > Currency();
    // The last item is left out because rlbFimItens brings its own space. With three items, row 2
    // fails 2 < 3 - 1.
    imprime = detalhes && itens.row() < cfe_.det.Count() - 1;
  };
}

// Closing bands of the items, each printed under its own rule.
void TBxSATExtratoReportFr::Totais(report::BandGroup& itens) {
  const TTotal& total = cfe_.total;
  const TDescAcrEntr& subtotal = total.DescAcrEntr;
  // Exact, not rounded to whole reais, which would hide or misstate a
  // discount of centavos; in floating point, as the difference of two
  // extreme amounts may not fit.
  const double itensDescAcr = total.ICMSTot.vOutro.toDouble() - total.ICMSTot.vDesc.toDouble();
  // Each call adds one footer, so the calls below set the print order. The values belong to the
  // whole sale, so they are fixed at layout and need no callback.
  const auto linha = [&itens](const char* nome, std::string rotulo, std::string valor, bool imprime,
                              const Font& fonte) {
    report::Band& banda = Ajustada(itens.addFooter(0), nome);
    banda.visible = imprime;
    RotuloEValor(banda, std::move(rotulo), std::move(valor), fonte, fonte);
  };
  report::Band& fim = Ajustada(itens.addFooter(0), "rlbFimItens");
  fim.visible = !resumido_;
  Espaco(fim, 7);
  // The gross total appears only when some discount or increase sets it apart from the final
  // total; otherwise the two lines would show the same story twice.
  linha("rlbTotalBruto", "Total Bruto de Itens", Valor(total.ICMSTot.vProd),
        itensDescAcr != 0 || !subtotal.vDescSubtot.isZero() || !subtotal.vAcresSubtot.isZero(),
        Font(11));
  // The amount is printed without its sign and the mask supplies it. With vOutro 2.00 and vDesc
  // 5.00 the difference is -3.00, printed as 3.00 under the "-" mask. Equal amounts cancel to 0
  // and hide the line.
  linha("rlbDescAcrItens", ansi("Total de descontos / acréscimos sobre item"),
        FormataNumeroBR(std::abs(itensDescAcr), itensDescAcr < 0 ? "-,0.00" : "+,0.00"),
        itensDescAcr != 0, Font(11));
  linha("rlbDescontoSubtotal", "Desconto sobre subtotal", Valor(subtotal.vDescSubtot, "-,0.00"),
        subtotal.vDescSubtot > Currency(), Font(11));
  linha("rlbAcrescimoSubtotal", ansi("Acréscimo sobre subtotal"),
        Valor(subtotal.vAcresSubtot, "+,0.00"), subtotal.vAcresSubtot > Currency(), Font(11));
  // The one total with no condition, so the summary and a sale without discounts print it too.
  linha("rlbTotal", "TOTAL R$", Valor(total.vCFe), true, Font(13, Font::Bold));
}

}  // namespace bobinix
