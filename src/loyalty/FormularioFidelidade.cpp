/*
 * Supplies the page set-up and the controls that the loyalty receipts are assembled from. The
 * factory functions add a band or a control to the report and return a reference to it, mostly
 * with empty text. The caller keeps that reference and fills it in shortly before printing. The
 * logo and the paper height come last, since they depend on the request and on what the bands then
 * measure. The references, and the pointers in CabecalhoFidelidade, point into the report and hold
 * only while it lives.
 */
#include "loyalty/FormularioFidelidade.h"

#include "loyalty/FuncoesFidelidade.h"
#include "platform/Files.h"
#include "posprinter/raster/Picture.h"

namespace bobinix {
namespace {

using report::Align;
using report::Font;
using report::TextAlign;

constexpr double kLarguraPapelMm = 74;
constexpr double kAlturaCabecalho = 36;

// The core's decoders read the picture, with their limits on its size.
QImage lerImagem(const std::filesystem::path& arquivo) {
  // The picture arrives in one of two forms: a complete BMP file in memory, or bare RGB bytes. The
  // bare rows have no padding, so their stride of width * 3 is passed explicitly; QImage would
  // otherwise expect rows aligned to four bytes. That constructor also borrows the buffer, which
  // dies with `picture` on return, hence the copy().
  const Picture picture = loadPictureFile(ansiPath(arquivo));
  if (!picture.monochromeBmp.empty()) {
    return QImage::fromData(reinterpret_cast<const uchar*>(picture.monochromeBmp.data()),
                            static_cast<int>(picture.monochromeBmp.size()), "BMP");
  }
  return QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                QImage::Format_RGB888)
      .copy();
}

}  // namespace

void PrepararFormulario(report::Report& report, std::string titulo) {
  report.title = std::move(titulo);
  // A provisional height, which AlturaPapelMm(0) makes 100 mm; AjustarAlturaPapel replaces it.
  report.paper = {kLarguraPapelMm, AlturaPapelMm(0)};
  report.margins = {0.61, 2, 0.61, 0};
}

SituacaoLogo CarregarLogo(report::ImageBox& imagem, const std::filesystem::path& arquivo) {
  // Hidden before anything can fail, so an early return or an exception from the decoder leaves no
  // picture showing.
  imagem.visible = false;
  if (arquivo.empty()) return SituacaoLogo::NaoInformado;
  // With an error_code the check does not throw: a path that cannot be queried counts as missing.
  std::error_code erro;
  if (!std::filesystem::exists(arquivo, erro)) return SituacaoLogo::Ausente;
  imagem.picture = lerImagem(arquivo);
  imagem.visible = true;
  return SituacaoLogo::Carregado;
}

report::ImageBox& ImagemLogo(report::Band& cabecalho) {
  report::ImageBox& imagem = cabecalho.add<report::ImageBox>(QRectF(70, 0, 140, 89));
  imagem.name = "imgLogo";
  imagem.stretch = true;
  imagem.visible = false;
  return imagem;
}

void CabecalhoFidelidade::AplicarLogo(const std::filesystem::path& arquivo) {
  switch (CarregarLogo(*imgLogo, arquivo)) {
    case SituacaoLogo::Carregado:
      banda->height = kAlturaCabecalhoComLogo;
      break;
    case SituacaoLogo::Ausente:
      banda->height = kAlturaCabecalho;
      break;
    case SituacaoLogo::NaoInformado:
      break;
  }
}

CabecalhoFidelidade CriarCabecalho(report::Report& report, const std::string& nomeBanda,
                                   const std::string& rotulo) {
  CabecalhoFidelidade cabecalho;
  cabecalho.banda = &report.addPageHeader(kAlturaCabecalho);
  cabecalho.banda->name = nomeBanda;
  cabecalho.imgLogo = &ImagemLogo(*cabecalho.banda);
  // Stacked from the bottom: the name lowest, the caption over it.
  cabecalho.nome =
      &cabecalho.banda->add<report::Memo>(QRectF(), Font(19, Font::Bold), TextAlign::Center);
  cabecalho.nome->align = Align::Bottom;
  cabecalho.banda
      ->add<report::Label>(rotulo, QRectF(0, 0, 0, 14), Font(11, Font::Bold), TextAlign::Center)
      .align = Align::Bottom;
  return cabecalho;
}

report::Label& LinhaCentrada(report::Container& banda, std::string texto, double altura,
                             Font fonte) {
  report::Label& linha =
      banda.add<report::Label>(std::move(texto), QRectF(0, 0, 0, altura), fonte, TextAlign::Center);
  linha.align = Align::Top;
  return linha;
}

report::Memo& MemoNoTopo(report::Container& banda, double altura, Font fonte,
                         TextAlign alinhamento) {
  report::Memo& memo = banda.add<report::Memo>(QRectF(0, 0, 0, altura), fonte, alinhamento);
  memo.align = Align::Top;
  return memo;
}

report::Label& TextoEm(report::Container& banda, std::string texto, QRectF lugar, Font fonte,
                       TextAlign alinhamento) {
  return banda.add<report::Label>(std::move(texto), lugar, fonte, alinhamento);
}

report::Rule& Regua(report::Container& banda) {
  report::Rule& regua = banda.add<report::Rule>(QRectF(0, 0, 0, 2), 2);
  regua.align = Align::Top;
  return regua;
}

report::Barcode& CodigoBarras(report::Container& banda, QRectF onde, int alturaDigitos) {
  // Interleaved 2 of 5 encodes digits in pairs, so the text needs an even count;
  // CodigoBarrasFidelidade gives eight.
  report::Barcode& codigo = banda.add<report::Barcode>(onde, BarcodeType::Interleaved2of5);
  codigo.name = "RLBarcode1";
  codigo.module = 2;
  codigo.showText = true;
  codigo.textFont = Font(alturaDigitos);
  return codigo;
}

report::Band& BandaCodigoBarras(report::Report& report, double altura, report::Margins margens,
                                int alturaDigitos, const std::string& codigo) {
  report::Band& banda = report.addSummary(altura);
  banda.name = "rlbnd2";
  banda.padding = margens;
  report::Barcode& barras = CodigoBarras(banda, QRectF(), alturaDigitos);
  barras.align = Align::Client;
  // The lambda holds a reference to the caller's string, not a copy. A code assigned after this
  // call is therefore the one printed, and the string must outlive the report.
  banda.beforePrint = [&barras, &codigo](bool&) { barras.text = codigo; };
  return banda;
}

report::Label& LinhaImpressao(report::Container& banda, Align lugar, TextAlign alinhamento) {
  report::Label& linha =
      banda.add<report::Label>("", QRectF(0, 0, 0, 12), Font(8, Font::Bold), alinhamento);
  linha.name = "rllblOperador";
  linha.align = lugar;
  return linha;
}

void AjustarAlturaPapel(report::Report& report, std::initializer_list<const report::Band*> bandas) {
  double altura = 0;
  // Texts, visibility and band heights must be final by now, as later changes would not reach the
  // paper. Bands measuring 379 pixels in total give 101 + 20 = 121 mm.
  for (const report::Band* banda : bandas) altura += banda->measuredHeight();
  report.paper.heightMm = AlturaPapelMm(altura);
}

}  // namespace bobinix
