#pragma once

// What the loyalty report forms share: the narrow receipt they print on, the
// loyalty logo and the page header of logo, caption and name.

#include <QImage>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "report/Band.h"
#include "report/Barcode.h"
#include "report/ImageBox.h"
#include "report/Label.h"
#include "report/Memo.h"
#include "report/Report.h"
#include "report/Rule.h"

namespace bobinix {

// The loyalty logo of the settings.
struct LogoFidelidade {
  std::filesystem::path arquivo;  // empty: none named
  // Model 2's size, as typed in the settings.
  std::string altura;
  std::string comprimento;
};

// Paper 74 mm wide, side margins 0.61 mm, 2 mm at the top; its height is
// set before printing, from the bands.
void PrepararFormulario(report::Report& report, std::string titulo);

// A header that shows the logo at its design size.
inline constexpr double kAlturaCabecalhoComLogo = 130;

enum class SituacaoLogo { NaoInformado, Ausente, Carregado };

// A named file that exists is loaded into the image and shown; a named one
// that is missing hides it, as does none named. EBxImage or EFileError when
// the file is not a picture that can be read.
SituacaoLogo CarregarLogo(report::ImageBox& imagem, const std::filesystem::path& arquivo);

// The logo's place in a header: 140 by 89 at 70 pixels from the left, the
// picture stretched; hidden until a logo is loaded.
report::ImageBox& ImagemLogo(report::Band& cabecalho);

// The page header of the coupon, the redemption and the voucher: the logo,
// 140 by 89 at 70 pixels from the left, over a caption and a name.
struct CabecalhoFidelidade {
  report::Band* banda = nullptr;
  report::ImageBox* imgLogo = nullptr;
  report::Memo* nome = nullptr;

  // 130 high with the logo, 36 when the named file is missing, the design
  // height when none is named.
  void AplicarLogo(const std::filesystem::path& arquivo);
};
CabecalhoFidelidade CriarCabecalho(report::Report& report, const std::string& nomeBanda,
                                   const std::string& rotulo);

// A label of one line, centred across the band, stacked under the controls
// added before it.
report::Label& LinhaCentrada(report::Container& banda, std::string texto, double altura,
                             report::Font fonte);

// A memo stacked under the controls added before it, growing with its lines.
report::Memo& MemoNoTopo(report::Container& banda, double altura, report::Font fonte,
                         report::TextAlign alinhamento);

// A label of one line where the design puts it.
report::Label& TextoEm(report::Container& banda, std::string texto, QRectF lugar,
                       report::Font fonte, report::TextAlign alinhamento = report::TextAlign::Left);

// A 2-pixel rule across the band, stacked under the controls added before it.
report::Rule& Regua(report::Container& banda);

// The coupon number's Interleaved 2 of 5 symbol, two pixels a module, its
// digits under the bars.
report::Barcode& CodigoBarras(report::Container& banda, QRectF onde, int alturaDigitos);

// A summary band that the barcode of `codigo` fills inside the margins; the
// code is read when the band prints.
report::Band& BandaCodigoBarras(report::Report& report, double altura, report::Margins margens,
                                int alturaDigitos, const std::string& codigo);

// The "Impresso em" line (8 px bold).
report::Label& LinhaImpressao(report::Container& banda, report::Align lugar,
                              report::TextAlign alinhamento);

// The paper as tall as these bands measure now (AlturaPapelMm).
void AjustarAlturaPapel(report::Report& report, std::initializer_list<const report::Band*> bandas);

}  // namespace bobinix
