// The sale DANFE (rlVenda): the emitter under or beside the logo, the
// document's title and warnings, the item legend, then the totals and the
// payments.

#include <filesystem>

#include "base/Ansi.h"
#include "dfe/BandasRelatorio.h"
#include "dfe/ImagemFigura.h"
#include "format/DocumentNumbers.h"
#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFCeReportFr.h"
#include "platform/Files.h"
#include "report/ImageBox.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

// An existing file must be a picture (EBxImage otherwise); any other text
// is taken as the picture's bytes, and shows no logo when it is not one.
QImage CarregaLogo(const std::string& logo) {
  // A null image means no logo; DadosCliche tests for it to choose its layout.
  if (logo.empty()) return {};
  if (std::filesystem::is_regular_file(nativePath(logo)))
    return ImagemDaFigura(loadPictureFile(logo));
  try {
    return ImagemDaFigura(loadPicture(logo));
  } catch (const Exception&) {
    return {};
  }
}

// The same three charges that make up an item's addition, here taken from the document's totals.
Currency Acrescimos(const nfe::TICMSTot& total) {
  return total.vFrete + total.vSeg + total.vOutro;
}

}  // namespace

// The calls follow the order of the bands on paper. Itens and Pagamentos each add a sub-detail to
// the same main group, so swapping them would put the payments above the items. largura_ must
// already be set when Legenda, Itens and ChaveDeAcesso run, because they read it while building.
// Both QR Code methods are called, and each decides whether its band shows.
void TBxNFeDANFCeReportFr::MontaVenda() {
  Geometria(rlVenda);
  DadosCliche();
  Mensagens();
  Legenda();
  Itens();
  Pagamentos();
  ChaveDeAcesso();
  Consumidor();
  MensagemFiscal();
  QRCodeAbaixo();
  QRCodeAoLado();
  Rodape();
}

// Three layouts come out of two flags: no logo, with centred texts; a logo on top with the texts
// under it; or a logo at the left with the texts beside it.
void TBxNFeDANFCeReportFr::DadosCliche() {
  report::Band& banda = Ajustada(rlVenda.addTitle(0), "rlbDadosCliche");
  const QImage logo = CarregaLogo(danfe_.Logo);
  const bool comLogo = !logo.isNull();
  // The lateral setting counts just when a picture was loaded; without one the texts fall back to
  // the full width, centred.
  const bool lateral = comLogo && danfe_.ImprimeLogoLateral;
  if (comLogo) {
    const QRectF caixa(0, 0, danfe_.TamanhoLogoWidth, danfe_.TamanhoLogoHeight);
    auto& pLogo = banda.add<report::Panel>(caixa);
    pLogo.name = "pLogo";
    // The logo's panel is added before the texts' panel, so it takes its side of the band first
    // and the texts get the rest.
    pLogo.align = lateral ? Align::Left : Align::Top;
    auto& imgLogo = pLogo.add<report::ImageBox>(caixa, logo);
    imgLogo.name = "imgLogo";
    if (lateral) imgLogo.align = Align::Client;
    imgLogo.autoSize = danfe_.ExpandeLogoMarca;
    imgLogo.proportional = true;  // a larger picture shrinks into the box
    imgLogo.center = lateral;
  }
  auto& textos = banda.add<report::Panel>();
  textos.align = lateral ? Align::Client : Align::Top;
  textos.autoSize = true;
  // Beside or under a logo the texts start at the left.
  const TextAlign alinhamento = comLogo ? TextAlign::Left : TextAlign::Center;
  const nfe::TEmit& emit = nfe_.Emit;
  // The paragraph is created even when the trade name is switched off, and is then hidden.
  Paragrafo(textos, emit.xFant, Font(12, Font::Bold), alinhamento).visible =
      danfe_.ImprimeNomeFantasia;
  Paragrafo(textos, "CNPJ: " + FormataCNPJ(emit.CNPJCPF) + " " + emit.xNome, Font(9), alinhamento);
  Paragrafo(textos, EnderecoEmitente(), Font(9), alinhamento);
}

// The document's name, then on silver the homologation and contingency
// warnings.
void TBxNFeDANFCeReportFr::Mensagens() {
  LinhaTexto(Ajustada(rlVenda.addTitle(0), "rlbMsgDANFe"),
             ansi("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA"),
             Font(7, Font::Bold), TextAlign::Center);

  report::Band& contingencia = Ajustada(rlVenda.addTitle(0), "rlbMsgContingencia");
  // The warnings are independent of each other: a homologation note issued in contingency and
  // still without protocol gets all four lines, in this order.
  contingencia.visible = nfe_.Ide.tpEmis != TpcnTipoEmissao::teNormal || Homologacao();
  contingencia.color = QColor(0xC0, 0xC0, 0xC0);
  report::Memo& avisos = Paragrafo(contingencia, "", Font(9, Font::Bold), TextAlign::Center);
  if (Homologacao()) {
    avisos.addLine(ansi("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO"));
    avisos.addLine("SEM VALOR FISCAL");
  }
  if (ContingenciaSemProtocolo()) {
    avisos.addLine(ansi("EMITIDA EM CONTINGÊNCIA"));
    avisos.addLine(ansi("Pendente de Autorização"));
  }
}

// Seven titles spread over the width. The text is measured in the very font it is printed in, or
// the spreading would be wrong. The 10 pixels kept free equal kFolgaLinha, the room the item lines
// leave at their right.
void TBxNFeDANFCeReportFr::Legenda() {
  report::Band& banda = Ajustada(rlVenda.addTitle(0), "rlbLegenda");
  banda.visible = !semItens_;
  const Font fonte(9, Font::Bold);
  LinhaTexto(
      banda,
      JustificaColunas(ansi("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total"), largura_ - 10, fonte),
      fonte, TextAlign::Right)
      .name = "lLegendaItens";
}

// One detail row for each payment. Totais runs first because its bands are headers of this same
// group and must stand above the title of the payments.
void TBxNFeDANFCeReportFr::Pagamentos() {
  report::BandGroup& pagamentos = rlVenda.main().addSubDetail();
  pagamentos.data.rowCount = nfe_.pag.Count();
  Totais(pagamentos);

  RotuloEValor(Ajustada(pagamentos.addHeader(0), "rlbPagamentoTitulo"), "FORMA DE PAGAMENTO",
               "Valor Pago", Font(9), Font(9));
  report::Band& banda = Ajustada(pagamentos.addDetail(0), "rlbPagamento");
  const RotuloValor linha = RotuloEValor(banda, "", "", Font(9), Font(9));
  // Runs as each row is printed, when row() tells which payment is due; the two labels are reused
  // from row to row. The group is captured by reference, so it has to outlive the print, which it
  // does as part of rlVenda.
  banda.beforePrint = [this, &pagamentos, linha](bool&) {
    const nfe::TpagCollectionItem& pagamento = nfe_.pag[static_cast<size_t>(pagamentos.row())];
    linha.rotulo.text = danfe_.DescricaoPagamento(pagamento);
    linha.valor.text = ValorBR(pagamento.vPag);
  };

  // The document's change wins; when it is zero the report's default is used. With vTroco at 0 and
  // a default of 5 the line shows 5, and with both at zero the band is hidden.
  const Currency troco = nfe_.pag.vTroco.isZero() ? danfe_.vTrocoPadrao : nfe_.pag.vTroco;
  report::Band& rlbTroco = Ajustada(pagamentos.addFooter(0), "rlbTroco");
  rlbTroco.visible = troco > Currency();
  RotuloEValor(rlbTroco, "Troco R$", ValorBR(troco), Font(9), Font(9));
}

// Headers of the payments: the item count and totals.
void TBxNFeDANFCeReportFr::Totais(report::BandGroup& pagamentos) {
  const nfe::TICMSTot& total = nfe_.Total.ICMSTot;
  const Font negrito(9, Font::Bold);
  report::Band& rlbTotal = Ajustada(pagamentos.addHeader(0), "rlbTotal");
  // Counts item lines, not units: one item sold in a quantity of 3 shows as 001.
  RotuloEValor(rlbTotal, "QTD. TOTAL DE ITENS", ZerosEsquerda(nfe_.Det.Count(), 3), negrito,
               negrito);
  // Products plus services, before additions and discounts, which have their own bands below.
  RotuloEValor(rlbTotal, "VALOR TOTAL R$", ValorBR(total.vProd + nfe_.Total.ISSQNtot.vServ),
               negrito, negrito);

  const Currency acrescimos = Acrescimos(total);
  report::Band& rlbTotalAcrescimo = Ajustada(pagamentos.addHeader(0), "rlbTotalAcrescimo");
  rlbTotalAcrescimo.visible = acrescimos > Currency();
  RotuloEValor(rlbTotalAcrescimo, ansi("Acréscimos R$"), "+" + ValorBR(acrescimos), Font(9),
               negrito);

  report::Band& rlbTotalDesconto = Ajustada(pagamentos.addHeader(0), "rlbTotalDesconto");
  rlbTotalDesconto.visible = total.vDesc > Currency();
  RotuloEValor(rlbTotalDesconto, "Descontos R$", "-" + ValorBR(total.vDesc), Font(9), negrito);

  report::Band& rlbTotalAPagar = Ajustada(pagamentos.addHeader(0), "rlbTotalAPagar");
  // Shown just when an addition or a discount makes it differ from the total above. Goods of 100
  // with freight of 10 and a discount of 5 show 100, +10, -5 and then vNF, which is read from the
  // document and not computed here.
  rlbTotalAPagar.visible = acrescimos > Currency() || total.vDesc > Currency();
  RotuloEValor(rlbTotalAPagar, "VALOR A PAGAR R$", ValorBR(total.vNF), negrito, negrito);
}

}  // namespace bobinix
