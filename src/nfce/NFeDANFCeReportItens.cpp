// The DANFE's items: each on one line or on two (the description, then the
// quantity, unit price and total spread to the width), with the bands of
// its discount and addition.

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFCeReportFr.h"
#include "report/TextMetrics.h"

namespace bobinix {
namespace {

using report::Align;
using report::TextAlign;

// Room the item lines leave at the right of their memos, in pixels.
constexpr double kFolgaLinha = 10;
// The one-line form's description takes at least this many characters.
constexpr int kMenorDescricao = 10;
constexpr double kMargemItem = 2;     // mm, both sides
constexpr double kMargemDetalhe = 3;  // mm, left
constexpr double kAlturaSoDesconto = 12;
constexpr double kAlturaDescontoELiquido = 24;

Currency Acrescimo(const nfe::TProd& prod) {
  return prod.vFrete + prod.vSeg + prod.vOutro;
}

}  // namespace

void TBxNFeDANFCeReportFr::Itens() {
  report::BandGroup& itens = rlVenda.main().addSubDetail();
  itens.data.rowCount = semItens_ ? 0 : nfe_.Det.Count();
  Item(itens);
  DescontoItem(itens);
  AcrescimoItem(itens);
  report::Band& rlbGap = itens.addFooter(2);
  rlbGap.name = "rlbGap";
  rlbGap.visible = !semItens_;
}

void TBxNFeDANFCeReportFr::Item(report::BandGroup& itens) {
  report::Band& banda = Ajustada(itens.addDetail(0), "rlbDetItem");
  banda.padding = {kMargemItem, 0, kMargemItem, 0};
  const double largura = largura_ - 2 * report::mmToPx(kMargemItem);
  const bool umaLinha = danfe_.ImprimeEmUmaLinha;
  report::Memo& mLinhaItem =
      Paragrafo(banda, "", danfe_.FonteLinhaItem, umaLinha ? TextAlign::Right : TextAlign::Left);
  report::Memo& mLinhaTotalItem = Paragrafo(banda, "", danfe_.FonteLinhaItem, TextAlign::Right);
  mLinhaTotalItem.visible = !umaLinha;
  banda.beforePrint = [this, &itens, &mLinhaItem, &mLinhaTotalItem, largura, umaLinha](bool&) {
    const int indice = itens.row();
    const nfe::TProd& prod = nfe_.Det[static_cast<size_t>(indice)].Prod;
    if (umaLinha) {
      mLinhaItem.text = LinhaUnica(indice, largura);
      return;
    }
    mLinhaItem.text = ZerosEsquerda(prod.nItem, 3) + " " +
                      danfe_.CodigoExibido(prod.cEAN, prod.cProd) + " " + trim(prod.xProd) +
                      danfe_.TextoInfAdProd(nfe_, indice);
    mLinhaTotalItem.text = JustificaColunas(
        "|" + danfe_.QuantidadeFormatada(prod.qCom.toDouble()) + "|" + trim(prod.uCom) + " X " +
            danfe_.ValorUnitarioFormatado(prod.vUnCom) + "|" + ValorBR(prod.vProd),
        largura - kFolgaLinha, mLinhaTotalItem.font);
  };
}

// The description cut or padded to the fewest characters that make the line
// reach the memo's width less the room at its right.
std::string TBxNFeDANFCeReportFr::LinhaUnica(int indice, double largura) const {
  const nfe::TProd& prod = nfe_.Det[static_cast<size_t>(indice)].Prod;
  const std::string inicio =
      ZerosEsquerda(prod.nItem, 3) + " " + danfe_.CodigoExibido(prod.cEAN, prod.cProd) + " ";
  const std::string fim = " " + danfe_.QuantidadeFormatada(prod.qCom.toDouble()) + " " +
                          trim(prod.uCom) + " X " + danfe_.ValorUnitarioFormatado(prod.vUnCom) +
                          " " + ValorBR(prod.vProd);
  const std::string descricao = trim(prod.xProd);
  const auto linha = [&](int caracteres) {
    return inicio + PreencheDireita(descricao, caracteres) + fim;
  };
  const auto medida = [&](int n) { return report::textWidth(linha(n), danfe_.FonteLinhaItem); };
  const double alvo = largura - kFolgaLinha;
  // Each character more is a letter or a blank of the monospaced font.
  const int palpite = PalpiteComprimento(kMenorDescricao, medida(kMenorDescricao),
                                         report::textWidth(" ", danfe_.FonteLinhaItem), alvo);
  return linha(MenorComprimento(kMenorDescricao, alvo, medida, palpite));
}

// The discount and, unless an addition follows with its own, the net value.
void TBxNFeDANFCeReportFr::DescontoItem(report::BandGroup& itens) {
  report::Band& banda = itens.addDetail(kAlturaDescontoELiquido);
  banda.name = "rlbDescItem";
  banda.padding = {kMargemDetalhe, 0, 0, 0};
  const report::Font& fonte = danfe_.FonteLinhaItem;
  const RotuloValor desconto = RotuloEValor(banda, "Desconto", "", fonte, fonte);
  const RotuloValor liquido = RotuloEValor(banda, ansi("Valor Líquido"), "", fonte, fonte);
  banda.beforePrint = [this, &itens, &banda, desconto, liquido](bool& imprime) {
    const nfe::TProd& prod = nfe_.Det[static_cast<size_t>(itens.row())].Prod;
    const bool acrescimo = Acrescimo(prod) > Currency();
    imprime = danfe_.ImprimeDescAcrescItem && (prod.vDesc > Currency() || acrescimo);
    desconto.valor.text = ValorBR(prod.vDesc, "-,0.00");
    liquido.linha.visible = !acrescimo;
    liquido.valor.text = ValorBR(prod.vProd - prod.vDesc);
    banda.height = acrescimo ? kAlturaSoDesconto : kAlturaDescontoELiquido;
  };
}

void TBxNFeDANFCeReportFr::AcrescimoItem(report::BandGroup& itens) {
  report::Band& banda = Ajustada(itens.addDetail(0), "rlbOutroItem");
  banda.padding = {kMargemDetalhe, 0, 0, 0};
  const report::Font& fonte = danfe_.FonteLinhaItem;
  const RotuloValor acrescimo = RotuloEValor(banda, ansi("Acréscimo"), "", fonte, fonte);
  const RotuloValor liquido = RotuloEValor(banda, ansi("Valor Líquido"), "", fonte, fonte);
  banda.beforePrint = [this, &itens, acrescimo, liquido](bool& imprime) {
    const nfe::TProd& prod = nfe_.Det[static_cast<size_t>(itens.row())].Prod;
    const Currency valor = Acrescimo(prod);
    imprime = danfe_.ImprimeDescAcrescItem && valor > Currency();
    acrescimo.valor.text = ValorBR(valor, "+,0.00");
    liquido.valor.text = ValorBR(valor + prod.vProd - prod.vDesc);
  };
}

}  // namespace bobinix
