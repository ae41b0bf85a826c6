/*
 * Prints model 2 of the campaign coupon, whose band heights are measured from their contents. The
 * constructor stacks the controls, and CarregaDados stores the request, the logo and its size.
 * When printing starts, the beforePrint hook applies the logo, the texts and the visibility of the
 * optional lines, then sizes the bands and finally the paper. Each of those steps reads what the
 * earlier ones set, so their order matters.
 */
#include "loyalty/ImprimeCupomCGP2.h"

#include <algorithm>
#include <cmath>

#include "base/Ansi.h"
#include "loyalty/MarcacaoRodape.h"
#include "monitor/FuncoesTexto.h"
#include "report/Panel.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

constexpr double kAlturaCabecalho = 20;
constexpr double kAlturaCabecalhoSemLogo = 34;
constexpr int kLarguraMaximaLogo = 276;

TextAlign alinhamentoDe(AlinhamentoRodape alinhamento) {
  // There is no default case, so a compiler can warn when an alignment is added and not handled.
  // Left is the fallback after the switch.
  switch (alinhamento) {
    case AlinhamentoRodape::Centro:
      return TextAlign::Center;
    case AlinhamentoRodape::Direita:
      return TextAlign::Right;
    case AlinhamentoRodape::Justificado:
      return TextAlign::Justify;
    case AlinhamentoRodape::Esquerda:
      break;
  }
  return TextAlign::Left;
}

// The footer's tags act on the whole memo.
void AplicarRodape(report::Memo& memo, std::string_view texto) {
  const Rodape rodape = InterpretaRodape(texto);
  memo.text = rodape.texto;
  memo.alignment = alinhamentoDe(rodape.alinhamento);
  if (rodape.negrito) memo.font.style |= Font::Bold;
  if (rodape.italico) memo.font.style |= Font::Italic;
  // A size of zero or less means that the text set none, and the memo keeps its design size.
  if (rodape.pontos > 0) memo.font.setPoints(rodape.pontos);
}

// Every control's height at the band's width, hidden ones with their design
// height, as the layout adds them up.
double AlturaDosControles(const report::Band& banda, double largura) {
  double altura = 0;
  // Visible controls are asked for their height at this width because a memo grows as its lines
  // wrap.
  for (const auto& controle : banda.controls())
    altura += controle->visible ? controle->heightFor(largura) : controle->bounds.height();
  return altura;
}

}  // namespace

TimprimeCupomCGP2::TimprimeCupomCGP2(DateTime agora) : agora_(agora) {
  PrepararFormulario(rlrprtCupom, "Cupom da campanha");
  rlbndCabec = &rlrprtCupom.addPageHeader(kAlturaCabecalho);
  rlbndCabec->name = "rlbndCabec";
  imgLogo = &ImagemLogo(*rlbndCabec);
  mmoCampanha = &rlbndCabec->add<report::Memo>(QRectF(), Font(12, Font::Bold), TextAlign::Center);
  mmoCampanha->name = "mmoCampanha";
  mmoCampanha->align = Align::Bottom;

  // A starting height; AjustarAlturas replaces it before printing, as it does for the footer.
  rlbndTitle = &rlrprtCupom.addTitle(118);
  rlbndTitle->name = "rlbndTitle";
  rlbndTitle->padding = {1, 0, 1, 0};
  Regua(*rlbndTitle);
  mmoEmpresa = &MemoNoTopo(*rlbndTitle, 10, Font(7), TextAlign::Center);
  mmoEnderecoEmpresa = &MemoNoTopo(*rlbndTitle, 10, Font(7), TextAlign::Center);
  draw01 = &Regua(*rlbndTitle);
  LinhaCentrada(*rlbndTitle, "Cliente:", 12, Font(9, Font::Bold));
  rllblCliente = &LinhaCentrada(*rlbndTitle, "", 14, Font(11, Font::Bold));
  rllblDoc = &LinhaCentrada(*rlbndTitle, "", 14, Font(11, Font::Bold));
  mmoEndereco = &MemoNoTopo(*rlbndTitle, 10, Font(8, Font::Bold), TextAlign::Center);
  Regua(*rlbndTitle);
  rllblReimpressao = &LinhaCentrada(*rlbndTitle, ansi("REIMPRESSÃO"), 14, Font(11, Font::Bold));
  LinhaCentrada(*rlbndTitle, "Cupom:", 14, Font(11, Font::Bold));

  rlbndbarCode = &rlrprtCupom.addSummary(90);
  rlbndbarCode->name = "rlbndbarCode";
  rlbndbarCode->padding = {1, 0, 1, 0};
  rllblCupom = &LinhaCentrada(*rlbndbarCode, "", 32, Font(32, Font::Bold));
  // Its 58 pixels and the 32 of the number above fill the band's 90.
  RLBarcode1 = &CodigoBarras(*rlbndbarCode, QRectF(0, 0, 0, 58), 13);
  RLBarcode1->align = Align::Top;
  rlbndbarCode->beforePrint = [this](bool&) { RLBarcode1->text = codigoBarras_; };

  rlbndRodape = &rlrprtCupom.addPageFooter(57);
  rlbndRodape->name = "rlbndRodape";
  rlbndRodape->padding = {0, 0, 0.4, 0};
  mmoRodape = &MemoNoTopo(*rlbndRodape, 14, Font(11), TextAlign::Left);
  mmoRodape2 = &MemoNoTopo(*rlbndRodape, 10, Font(7), TextAlign::Left);
  auto& painel = rlbndRodape->add<report::Panel>(QRectF(0, 0, 0, 35));
  painel.align = Align::Bottom;
  rllblOperador = &LinhaImpressao(painel, Align::Top, TextAlign::Center);

  rlrprtCupom.beforePrint = [this] { rlrprtCupomBeforePrint(); };
}

void TimprimeCupomCGP2::CarregaDados(const PedidoCupom& cupom, const LogoFidelidade& logo) {
  cupom_ = cupom;
  logo_ = logo.arquivo;
  // Text that is not an integer becomes 0, which AplicarLogo takes as no size given.
  alturaLogo_ = InteiroOuZero(logo.altura);
  larguraLogo_ = InteiroOuZero(logo.comprimento);
  codigoBarras_ = CodigoBarrasFidelidade(std::to_string(cupom.NR_CUPOM));
  mmoRodape->text.clear();
  mmoCampanha->text.clear();
}

void TimprimeCupomCGP2::rlrprtCupomBeforePrint() {
  AplicarLogo();
  mmoCampanha->text = "Campanha: " + cupom_.DS_CAMPANHA;
  AplicarRodape(*mmoRodape, cupom_.DS_RODAPE);
  AplicarRodape(*mmoRodape2, cupom_.DS_RODAPE2);
  mmoEndereco->text.clear();
  // Appends to the memo, which is why it is cleared just before; an empty address leaves it
  // without lines.
  for (const std::string_view linha : cupom_.LinhasEndereco()) mmoEndereco->addLine(linha);
  AplicarEmpresa();

  rllblDoc->text = FormataCNPJCPF(cupom_.DS_DOCUMENTO);
  rllblCliente->text = cupom_.DS_CLIENTE;
  rllblCupom->text = std::to_string(cupom_.NR_CUPOM);
  rllblOperador->text = ImpressoEmOperador(agora_, cupom_.CD_OPERADOR);
  rllblReimpressao->visible = cupom_.reimpressao;

  // Must follow the texts and the visibility, which decide the heights, and come before the paper,
  // which adds up the bands.
  AjustarAlturas();
  AjustarAlturaPapel(rlrprtCupom, {rlbndCabec, rlbndRodape, rlbndbarCode, rlbndTitle});
}

void TimprimeCupomCGP2::AplicarLogo() {
  switch (CarregarLogo(*imgLogo, logo_)) {
    case SituacaoLogo::Carregado: {
      // Both sides must be positive. With one missing, the logo keeps the place and size that
      // ImagemLogo gave it.
      if (alturaLogo_ <= 0 || larguraLogo_ <= 0) {
        rlbndCabec->height = kAlturaCabecalhoComLogo;
        break;
      }
      // The width is capped, so 300 becomes 276, while the height is used as given and the
      // stretched picture may change its proportions.
      const int largura = std::min(larguraLogo_, kLarguraMaximaLogo);
      // Centres the logo on whole pixels: with a content width of 275 and a logo 100 wide, the
      // left edge is 137 - 50 = 87.
      const double esquerda = std::trunc(rlrprtCupom.contentWidth() / 2) - largura / 2;
      imgLogo->bounds = QRectF(esquerda, 1, largura, alturaLogo_);
      // The picture starts at 1, so 34 pixels remain under it for the campaign's name, as much as
      // the header has when the file is missing.
      rlbndCabec->height = alturaLogo_ + 35;
      break;
    }
    case SituacaoLogo::Ausente:
      rlbndCabec->height = kAlturaCabecalhoSemLogo;
      break;
    case SituacaoLogo::NaoInformado:
      break;
  }
}

void TimprimeCupomCGP2::AplicarEmpresa() {
  mmoEmpresa->text = cupom_.DS_EMPRESA;
  mmoEmpresa->visible = !cupom_.DS_EMPRESA.empty();
  mmoEnderecoEmpresa->text = cupom_.DS_ENDERECOEMP;
  mmoEnderecoEmpresa->visible = !cupom_.DS_ENDERECOEMP.empty();
  // This rule closes the company's lines. With both empty it would print right under the band's
  // first rule, so it is hidden too.
  draw01->visible = mmoEmpresa->visible || mmoEnderecoEmpresa->visible;
}

void TimprimeCupomCGP2::AjustarAlturas() {
  // Band padding is in millimetres and the content width in pixels, hence the conversion. The
  // width has to be the one the controls really get, or memos would wrap differently here than on
  // paper.
  const auto larguraInterna = [this](const report::Band& banda) {
    return rlrprtCupom.contentWidth() - report::mmToPx(banda.padding.left + banda.padding.right);
  };
  // Both parts have a fixed height, so their bounds are enough. The title below is measured
  // instead: AlturaDosControles counts a hidden reprint line at its 14 pixels, which are then
  // taken off again.
  rlbndbarCode->height = rllblCupom->bounds.height() + RLBarcode1->bounds.height();
  // A hidden control keeps its room, but for the reprint line.
  rlbndTitle->height = AlturaDosControles(*rlbndTitle, larguraInterna(*rlbndTitle)) -
                       (rllblReimpressao->visible ? 0 : rllblReimpressao->bounds.height());
  // The two footer memos as they wrap now, plus the 35-pixel panel of the print line.
  rlbndRodape->height = AlturaDosControles(*rlbndRodape, larguraInterna(*rlbndRodape));
}

}  // namespace bobinix
