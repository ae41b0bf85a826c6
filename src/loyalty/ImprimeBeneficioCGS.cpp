/*
 * Lays out the benefit voucher once and fills it for printing. The constructor builds the bands
 * with empty labels, CarregaDados stores a request, and the report's beforePrint hook copies the
 * stored values into the labels and fits the paper. CarregaDados must therefore run before the
 * report is printed.
 */
#include "loyalty/ImprimeBeneficioCGS.h"

#include "base/Ansi.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

}  // namespace

TImprimeBeneficioCGS::TImprimeBeneficioCGS(DateTime agora) : agora_(agora) {
  PrepararFormulario(rlrprtCupom, ansi("Vale benefício"));
  cabecalho_ = CriarCabecalho(rlrprtCupom, "rlbndCabec", "Shopping:");
  cabecalho_.nome->name = "mmoEmpresa";
  const Font rotulo(13);
  const Font valor(13, Font::Bold);

  rlbndTitle = &rlrprtCupom.addTitle(170);
  rlbndTitle->name = "rlbndTitle";
  rlbndTitle->add<report::Rule>(QRectF(0, 0, 276, 2), 2);
  // The title's controls sit at fixed pixel positions, a caption followed by its value. Here the
  // caption ends at 7 + 61 = 68, where the fixed quantity "1" starts, and the benefit's name
  // follows at 82. Moving one means moving its neighbours.
  TextoEm(*rlbndTitle, ansi("Benefício:"), QRectF(7, 6, 61, 16), rotulo);
  TextoEm(*rlbndTitle, "1", QRectF(68, 6, 14, 16), valor);
  lblBeneficio = &TextoEm(*rlbndTitle, "", QRectF(82, 6, 194, 16), valor);
  rlbndTitle->add<report::Label>(ansi("(O consumo de outros itens serão cobrados à parte)"),
                                 QRectF(0, 24, 276, 14), Font(11), TextAlign::Center);
  TextoEm(*rlbndTitle, ansi("Válido somente para o dia:"), QRectF(7, 42, 160, 16), rotulo);
  lblDtValidade = &TextoEm(*rlbndTitle, "", QRectF(167, 42, 109, 16), valor);
  TextoEm(*rlbndTitle, "Guia:", QRectF(7, 60, 269, 16), rotulo);
  lblNmGuia = &TextoEm(*rlbndTitle, "", QRectF(7, 76, 269, 16), valor);
  TextoEm(*rlbndTitle, "Cliente:", QRectF(7, 94, 269, 16), rotulo);
  lblNmCliente = &TextoEm(*rlbndTitle, "", QRectF(7, 110, 269, 16), valor);
  TextoEm(*rlbndTitle, "Autorizado por:", QRectF(7, 128, 93, 16), rotulo);
  lblNmAutoriz = &TextoEm(*rlbndTitle, "", QRectF(100, 128, 176, 16), valor);
  lblNrCupom = &LinhaCentrada(*rlbndTitle, "", 12, Font(8, Font::Bold));
  lblNrCupom->align = Align::Bottom;
  // The hooks capture `this`, and the barcode band refers to codigoBarras_ itself, so the object
  // must stay where it was built; its copy operations are deleted.
  rlbndTitle->beforePrint = [this](bool&) { lblNrCupom->text = codigoBarras_; };

  rlbnd2 = &BandaCodigoBarras(rlrprtCupom, 63, {1, 0, 1, 0}, 12, codigoBarras_);

  rlbnd1 = &rlrprtCupom.addPageFooter(16);
  rlbnd1->name = "rlbnd1";
  rllblOperador = &LinhaImpressao(*rlbnd1, Align::Top, TextAlign::Left);

  rlrprtCupom.beforePrint = [this] { rlrprtCupomBeforePrint(); };
}

void TImprimeBeneficioCGS::CarregaDados(const PedidoBeneficio& beneficio,
                                        const std::filesystem::path& logo) {
  beneficio_ = beneficio;
  logo_ = logo;
  // Built here so that a bad voucher number throws before printing starts. The request and the
  // logo path have already been replaced by then.
  codigoBarras_ = CodigoBarrasFidelidade(beneficio.DS_CODIGOBARRA);
  cabecalho_.nome->text.clear();
}

void TImprimeBeneficioCGS::rlrprtCupomBeforePrint() {
  // Sets the header's height, so it has to come before the paper is measured at the end.
  cabecalho_.AplicarLogo(logo_);
  cabecalho_.nome->text = beneficio_.NM_EMPRESA;
  lblBeneficio->text = beneficio_.DS_BENEFICIO;
  lblDtValidade->text = beneficio_.DT_VALIDADE;
  lblNmGuia->text = beneficio_.NM_GUIA;
  lblNmCliente->text = beneficio_.NM_CLIENTE;
  lblNmAutoriz->text = beneficio_.NM_AUTORIZADOR;
  rllblOperador->text = ImpressoEm(agora_);
  AjustarAlturaPapel(rlrprtCupom, {cabecalho_.banda, rlbnd1, rlbnd2, rlbndTitle});
}

}  // namespace bobinix
