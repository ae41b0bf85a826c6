/*
 * Prints model 1 of the campaign coupon. The constructor stacks the controls, CarregaDados stores
 * the request and its barcode text, and the report's beforePrint hook fills the labels. That hook
 * also computes the title band's height by hand, from the number of address lines and whether this
 * is a reprint, before the paper is cut to the bands.
 */
#include "loyalty/ImprimeCupomCGP.h"

#include "base/Ansi.h"
#include "monitor/FuncoesTexto.h"
#include "report/Panel.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

constexpr double kAlturaTitulo = 122;

}  // namespace

TimprimeCupomCGP::TimprimeCupomCGP(DateTime agora) : agora_(agora) {
  PrepararFormulario(rlrprtCupom, "Cupom da campanha");
  cabecalho_ = CriarCabecalho(rlrprtCupom, "rlbndCabec", "Campanha:");
  cabecalho_.nome->name = "mmoCampanha";

  rlbndTitle = &rlrprtCupom.addTitle(kAlturaTitulo);
  rlbndTitle->name = "rlbndTitle";
  Regua(*rlbndTitle);
  LinhaCentrada(*rlbndTitle, "Cliente:", 14, Font(11, Font::Bold));
  rllblCliente = &LinhaCentrada(*rlbndTitle, "", 16, Font(13, Font::Bold));
  rllblDoc = &LinhaCentrada(*rlbndTitle, "", 16, Font(13, Font::Bold));
  mmoEndereco = &MemoNoTopo(*rlbndTitle, 14, Font(11, Font::Bold), TextAlign::Center);
  Regua(*rlbndTitle);
  LinhaCentrada(*rlbndTitle, "Cupom:", 14, Font(11, Font::Bold));
  rllblCupom = &LinhaCentrada(*rlbndTitle, "", 37, Font(32, Font::Bold));
  rllblReimpressao = &LinhaCentrada(*rlbndTitle, ansi("REIMPRESSÃO"), 16, Font(13, Font::Bold));

  // The band keeps a reference to codigoBarras_, still empty here; CarregaDados fills it before
  // printing.
  rlbnd2 = &BandaCodigoBarras(rlrprtCupom, 58, {1, 1, 1, 0}, 13, codigoBarras_);

  rlbnd1 = &rlrprtCupom.addPageFooter(165);
  rlbnd1->name = "rlbnd1";
  mmoRodape = &rlbnd1->add<report::Memo>(QRectF(), Font(11, Font::Bold));
  mmoRodape->align = Align::Client;
  // The panel holds the bottom 32 pixels of the footer. The 12-pixel print line sits at its top,
  // which leaves 20 blank below, and the promoter's text gets the other 133.
  auto& painel = rlbnd1->add<report::Panel>(QRectF(0, 0, 0, 32));
  painel.align = Align::Bottom;
  rllblOperador = &LinhaImpressao(painel, Align::Top, TextAlign::Center);

  rlrprtCupom.beforePrint = [this] { rlrprtCupomBeforePrint(); };
}

void TimprimeCupomCGP::CarregaDados(const PedidoCupom& cupom, const std::filesystem::path& logo) {
  cupom_ = cupom;
  logo_ = logo;
  codigoBarras_ = CodigoBarrasFidelidade(std::to_string(cupom.NR_CUPOM));
  mmoRodape->text.clear();
  cabecalho_.nome->text.clear();
}

void TimprimeCupomCGP::rlrprtCupomBeforePrint() {
  cabecalho_.AplicarLogo(logo_);
  cabecalho_.nome->text = cupom_.DS_CAMPANHA;
  mmoRodape->text = cupom_.DS_RODAPE;

  // Emptied first because addLine appends; a second print would otherwise repeat the address.
  mmoEndereco->text.clear();
  const auto endereco = cupom_.LinhasEndereco();
  for (const std::string_view linha : endereco) mmoEndereco->addLine(linha);
  mmoEndereco->visible = !endereco.empty();
  const double linhas = static_cast<double>(endereco.size());
  double titulo = kAlturaTitulo;
  // The height follows the address: no lines give 127, one gives 140, two give 122 + 28 - 5 = 145,
  // and each further line adds 14.
  if (endereco.size() == 1)
    titulo += 18;
  else if (endereco.size() > 1)
    titulo += linhas * 14 - 5;
  else
    titulo += 5;

  rllblDoc->text = FormataCNPJCPF(cupom_.DS_DOCUMENTO);
  rllblCliente->text = cupom_.DS_CLIENTE;
  rllblCupom->text = std::to_string(cupom_.NR_CUPOM);
  rllblOperador->text = ImpressoEmOperador(agora_, cupom_.CD_OPERADOR);
  rllblReimpressao->visible = cupom_.reimpressao;
  // Without the reprint line the band shrinks by 14, so a first print with two address lines is
  // 145 - 14 = 131 high.
  if (!cupom_.reimpressao) titulo -= 14;
  rlbndTitle->height = titulo;

  AjustarAlturaPapel(rlrprtCupom, {cabecalho_.banda, rlbnd1, rlbnd2, rlbndTitle});
}

}  // namespace bobinix
