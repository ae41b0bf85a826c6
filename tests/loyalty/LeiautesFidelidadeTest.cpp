// The loyalty layouts' geometry as the report engine lays them out: the
// bands that grow and shrink with what is printed, the footer tags, the
// logo and the paper.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "loyalty/ImprimeBeneficioCGS.h"
#include "loyalty/ImprimeCupomCGP.h"
#include "loyalty/ImprimeCupomCGP2.h"
#include "loyalty/ImprimeResgateCGP.h"
#include "report/ReportTesting.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using report::test::bandNamed;
using report::test::textsOf;
using ::testing::Contains;

// A fixed moment given to the forms, so no result depends on when the tests run.
const DateTime kAgora = encodeDateTime({2024, 8, 9, 14, 35, 7, 0});

// The smallest useful request: address, footers and reprint are left at their defaults, so each
// test adds only what it measures.
PedidoCupom cupom() {
  PedidoCupom cupom;
  cupom.NR_CUPOM = 123;
  cupom.CD_OPERADOR = 7;
  cupom.DS_CAMPANHA = "VERAO";
  cupom.DS_CLIENTE = "ANA";
  cupom.DS_DOCUMENTO = "12345678909";
  return cupom;
}

// The form lives only inside this call. The prepared report is returned by value and can be
// inspected after the form is gone.
report::PreparedReport modelo1(const PedidoCupom& pedido, const std::filesystem::path& logo = {}) {
  TimprimeCupomCGP formulario(kAgora);
  formulario.CarregaDados(pedido, logo);
  return formulario.rlrprtCupom.prepare();
}

// Same path as modelo1, but the logo comes with its requested sizes as text.
report::PreparedReport modelo2(const PedidoCupom& pedido, const LogoFidelidade& logo = {}) {
  TimprimeCupomCGP2 formulario(kAgora);
  formulario.CarregaDados(pedido, logo);
  return formulario.rlrprtCupom.prepare();
}

// Looks at the first page only, and at(0) throws if the report has no page. Heights are in the
// engine's pixels, 3.75 to the millimetre in the sums below.
double altura(const report::PreparedReport& relatorio, const std::string& banda) {
  return bandNamed(relatorio.pages.at(0), banda).rect.height();
}

// The text item of that text (fails the test when there is none).
const report::TextItem& textoImpresso(const report::PreparedReport& relatorio,
                                      const std::string& texto) {
  // The result points into the report passed in, so callers keep that report in a variable while
  // they use it.
  for (const auto& banda : relatorio.pages.at(0).bands)
    for (const auto& item : banda.items)
      if (const auto* escrito = std::get_if<report::TextItem>(&item))
        if (escrito->text.toStdString() == texto) return *escrito;
  // ADD_FAILURE does not stop the test, so a reference must still be returned. The static empty
  // item outlives the call and lets the caller's next checks run.
  ADD_FAILURE() << "sem o texto " << texto;
  static const report::TextItem kNenhum;
  return kNenhum;
}

// The pictures drawn in a band.
std::vector<QRectF> figuras(const report::PreparedReport& relatorio, const std::string& banda) {
  // An empty list means the band has no picture, which the tests without a logo rely on.
  std::vector<QRectF> lugares;
  for (const auto& item : bandNamed(relatorio.pages.at(0), banda).items)
    if (const auto* figura = std::get_if<report::PictureItem>(&item))
      lugares.push_back(figura->rect);
  return lugares;
}

// Each test gets a real 100 by 50 PNG in its own folder. logo_ is built from pasta_ and must stay
// declared after it.
class LeiautesFidelidade : public report::test::ReportTest {
 protected:
  void SetUp() override {
    QImage imagem(100, 50, QImage::Format_RGB32);
    imagem.fill(Qt::darkBlue);
    ASSERT_TRUE(imagem.save(QString::fromStdString(logo_.string()), "PNG"));
  }

  test::TempDir pasta_;
  std::filesystem::path logo_ = pasta_ / "logo.png";
};

// The title starts from 122 pixels. Two address lines without a reprint give 2 * 14 + 122 - 5 - 14
// = 131, and four lines with one give 56 + 122 - 5 = 173. A phone alone adds 18 instead of 14, and
// with no line at all 5 are added and the 14 of the reprint still go.
TEST_F(LeiautesFidelidade, ModelOneTitleFollowsTheAddressLinesAndTheReprint) {
  struct Caso {
    std::vector<std::string> endereco;  // address, city, e-mail, phone
    bool reimpressao;
    double altura;
  };
  for (const Caso& caso : {
           Caso{{"RUA A, 1", "CAMPINAS", "", ""}, false, 2 * 14 + 122 - 5 - 14},
           Caso{{"RUA A, 1", "CAMPINAS", "a@b.com", "5555-1234"}, true, 4 * 14 + 122 - 5},
           Caso{{"", "", "", "5555-1234"}, true, 122 + 18},
           Caso{{"", "", "", ""}, false, 122 + 5 - 14},
       }) {
    PedidoCupom pedido = cupom();
    pedido.DS_ENDERECO = caso.endereco[0];
    pedido.DS_CIDADE = caso.endereco[1];
    pedido.DS_EMAIL = caso.endereco[2];
    pedido.DS_TELEFONE = caso.endereco[3];
    pedido.reimpressao = caso.reimpressao;
    const report::PreparedReport relatorio = modelo1(pedido);
    EXPECT_EQ(altura(relatorio, "rlbndTitle"), caso.altura) << caso.endereco[0];
    for (const std::string& linha : caso.endereco) {
      if (!linha.empty()) {
        EXPECT_THAT(textsOf(relatorio), Contains(linha));
      }
    }
  }
}

// 123 is filled with zeros to 0000123 and 123456789 is cut to 3456789. One more digit follows in
// each, giving 00001230 and 34567892. Both models must agree, while the printed number is never
// cut.
TEST_F(LeiautesFidelidade, TheNumberPrintsWholeAndTheBarcodeKeepsItsLastSevenDigits) {
  for (const auto& [numero, barras] :
       {std::pair{123, "00001230"}, std::pair{123456789, "34567892"}}) {
    PedidoCupom pedido = cupom();
    pedido.NR_CUPOM = numero;
    for (const report::PreparedReport& relatorio : {modelo1(pedido), modelo2(pedido)}) {
      EXPECT_THAT(textsOf(relatorio), Contains(std::to_string(numero)));
      EXPECT_THAT(textsOf(relatorio), Contains(barras));
    }
  }
}

// Paper height is the bands in whole millimetres plus 20, with a floor of 100. The short receipt's
// bands stay under (100 - 20) * 3.75 = 300 pixels, so the floor decides its height.
TEST_F(LeiautesFidelidade, PaperIsAtLeastAHundredMillimetresAndGrowsWithTheBands) {
  const report::PreparedReport curto = modelo2(cupom());
  EXPECT_EQ(curto.pages.at(0).widthMm, 74);
  EXPECT_EQ(curto.pages.at(0).heightMm, 100);
  EXPECT_LT(altura(curto, "rlbndCabec") + altura(curto, "rlbndRodape") +
                altura(curto, "rlbndbarCode") + altura(curto, "rlbndTitle"),
            (100 - 20) * 3.75);

  PedidoCupom longo = cupom();
  // Forty footer lines push the bands past 300 pixels, so the height comes from the sum and no
  // longer from the floor.
  for (int i = 0; i < 40; ++i) longo.DS_RODAPE += "linha do regulamento\r\n";
  const report::PreparedReport relatorio = modelo1(longo);
  const double bandas = altura(relatorio, "rlbndCabec") + altura(relatorio, "rlbnd1") +
                        altura(relatorio, "rlbnd2") + altura(relatorio, "rlbndTitle");
  // The fraction is dropped before the 20 is added: bands of 310 pixels are 82.67 mm and give 102.
  EXPECT_EQ(relatorio.pages.at(0).heightMm, std::trunc(bandas / 3.75) + 20);
  EXPECT_GT(relatorio.pages.at(0).heightMm, 100);
}

// The tags must vanish from the text, since the items are looked up by the bare words. The second
// footer asks for both left and right, and left wins.
TEST_F(LeiautesFidelidade, ModelTwoFootersTakeTheirTags) {
  PedidoCupom pedido = cupom();
  pedido.DS_RODAPE = "[CEN][NEG][FONTE08/]REGULAMENTO";
  pedido.DS_RODAPE2 = "[ESQ][DIR][ITA]Consulte";
  const report::PreparedReport relatorio = modelo2(pedido);

  const report::TextItem& rodape = textoImpresso(relatorio, "REGULAMENTO");
  EXPECT_EQ(rodape.align, report::TextAlign::Center);
  EXPECT_TRUE(rodape.font.bold());
  EXPECT_EQ(rodape.font.points(), 8);
  const report::TextItem& segundo = textoImpresso(relatorio, "Consulte");
  EXPECT_EQ(segundo.align, report::TextAlign::Left);
  EXPECT_TRUE(segundo.font.italic());
  EXPECT_FALSE(segundo.font.bold());
  // With no size tag the font keeps a height of 7, whereas [FONTE08/] above sets 8 points.
  EXPECT_EQ(segundo.font.height, 7);
}

// In model one a path to an absent file counts the same as no path: the header shrinks from 130 to
// 36 and no picture is drawn.
TEST_F(LeiautesFidelidade, TheLogoSetsTheHeader) {
  const std::filesystem::path ausente = pasta_ / "sem-logo.png";
  struct Caso {
    std::filesystem::path logo;
    double altura;
    size_t figuras;
  };
  for (const Caso& caso : {Caso{logo_, 130, 1}, Caso{ausente, 36, 0}, Caso{{}, 36, 0}}) {
    const report::PreparedReport relatorio = modelo1(cupom(), caso.logo);
    EXPECT_EQ(altura(relatorio, "rlbndCabec"), caso.altura) << caso.logo;
    ASSERT_EQ(figuras(relatorio, "rlbndCabec").size(), caso.figuras) << caso.logo;
  }
  const report::PreparedReport comLogo = modelo1(cupom(), logo_);
  // The picture's place is fixed at 140 by 89 and does not follow the 2 to 1 shape of the file.
  EXPECT_EQ(figuras(comLogo, "rlbndCabec").at(0).size(), QSizeF(140, 89));

  // Model two takes the height and then the width. A height of 60 gives a header of 95, and an
  // empty height falls back to 130. Here an absent file (34) and no path at all (20) do differ.
  for (const auto& [logo, alturaCabecalho] : {std::pair{LogoFidelidade{logo_, "60", "300"}, 95.0},
                                              std::pair{LogoFidelidade{logo_, "", "300"}, 130.0},
                                              std::pair{LogoFidelidade{ausente, "60", "300"}, 34.0},
                                              std::pair{LogoFidelidade{{}, "60", "300"}, 20.0}}) {
    const report::PreparedReport relatorio = modelo2(cupom(), logo);
    EXPECT_EQ(altura(relatorio, "rlbndCabec"), alturaCabecalho) << logo.arquivo;
  }
  // Centred, no wider than the receipt.
  const auto lugares = figuras(modelo2(cupom(), {logo_, "60", "300"}), "rlbndCabec");
  // The count is asserted first because the next lines index the list.
  ASSERT_EQ(lugares.size(), 1u);
  EXPECT_EQ(lugares[0].size(), QSizeF(276, 60));
  // The requested width of 300 was reduced to 276, and the centre may be off by up to 1.5 pixels
  // from the middle of the 74 mm paper.
  EXPECT_NEAR(lugares[0].center().x(), report::mmToPx(74) / 2, 1.5);
}

// Loading the data must accept the path without complaint, as CarregaDados runs outside the
// expectation. The bad file is noticed only when the report is prepared.
TEST_F(LeiautesFidelidade, ALogoThatIsNoPictureIsAnError) {
  const std::filesystem::path falso = pasta_.write("logo.jpg", "isto nao e uma figura");
  TImprimeBeneficioCGS formulario(kAgora);
  PedidoBeneficio beneficio;
  beneficio.DS_CODIGOBARRA = "1";
  formulario.CarregaDados(beneficio, falso);
  EXPECT_THROW(formulario.rlrprtCupom.prepare(), Exception);
}

// Sixty products are enough to overflow one page. They are sent from code 60 down to 1, each
// record closed by a semicolon and the byte BA, with bars between its fields.
TEST_F(LeiautesFidelidade, ALongRedemptionContinuesOnPagesWithHeaderAndFooter) {
  LogState estado;
  TDados dados(std::nullopt, estado, [] { return kAgora; });
  PedidoResgate resgate;
  resgate.DS_CAMPANHA = "VERAO";
  resgate.DS_CLIENTE = "ANA";
  resgate.reimpressao = true;
  for (int codigo = 60; codigo > 0; --codigo) {
    resgate.listaProdutos += "CD_PRODUTO=" + std::to_string(codigo) + "|DS_PRODUTO=PRODUTO " +
                             std::to_string(codigo) + "|QT_PONTO=1;\xBA";
  }
  TimprimeResgateCGP formulario(dados, kAgora);
  formulario.CarregaDados(resgate, logo_);
  const report::PreparedReport relatorio = formulario.rlrprtResgate.prepare();

  ASSERT_GT(relatorio.pages.size(), 1u);
  // The paper is sized as if there were one row of 14 pixels, so the other rows are what force new
  // pages. The total band, 39 high, is counted here although it prints on the last page.
  const report::PreparedPage& primeira = relatorio.pages.at(0);
  // The item band counts once in the paper, whatever the number of rows.
  const double bandas = altura(relatorio, "rlbndcabec") + altura(relatorio, "rlbndCliente") + 14 +
                        altura(relatorio, "rlbndRodape") + 39;
  EXPECT_EQ(primeira.heightMm, std::trunc(bandas / 3.75) + 20);
  EXPECT_GT(primeira.heightMm, 100);
  for (const report::PreparedPage& pagina : relatorio.pages) {
    EXPECT_EQ(pagina.bands.front().name, "rlbndcabec");
    EXPECT_EQ(pagina.bands.back().name, "rlbndRodape");
  }
  const auto textos = textsOf(relatorio);
  // The lowest code must appear exactly once, so no page break may lose or repeat it.
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "PRODUTO 1"), 1);
  EXPECT_THAT(textos, Contains("60"));  // the total, 60 products of 1 point
  EXPECT_EQ(bandNamed(relatorio.pages.back(), "rlbndTotal").rect.height(), 39);
}

// The fields are filled by position, so their order in the struct matters. The two accented ones
// are converted to ANSI as a request would carry them, yet the prepared texts are compared with
// the UTF-8 literals. The barcode follows the seven-digit rule of the coupons.
TEST_F(LeiautesFidelidade, BenefitNamesPrintAsSent) {
  PedidoBeneficio beneficio{"Almoço",       "10/08/2024", "Shopping Central", "Guia José",
                            "Ana de Souza", "Pedro",      "123456789"};
  for (std::string* texto : {&beneficio.DS_BENEFICIO, &beneficio.NM_GUIA}) *texto = ansi(*texto);
  TImprimeBeneficioCGS formulario(kAgora);
  formulario.CarregaDados(beneficio, {});
  const auto textos = textsOf(formulario.rlrprtCupom.prepare());
  for (const char* esperado : {"Almoço", "10/08/2024", "Shopping Central", "Guia José",
                               "Ana de Souza", "Pedro", "34567892"})
    EXPECT_THAT(textos, Contains(esperado));
}

}  // namespace
}  // namespace bobinix
