// bobinix-cli texto: a voucher through either page route into PDF files, a
// file per document.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExecucaoCli.h"
#include "platform/Files.h"
#include "report/ReportTesting.h"
#include "support/Fixtures.h"
#include "support/ProgramasComQt.h"

namespace bobinix {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A new fixture is built for each test, so each has its own folder and the fixed file names never
// meet.
class TextoCommandTest : public ::testing::Test {
 protected:
  // Runs once, before any test of the suite starts a program.
  static void SetUpTestSuite() { test::IgnorarMemoriaDoFontconfigNosProgramas(); }

  std::string Texto(const std::string& pdf) const {
    return report::test::pdfToText(QByteArray::fromStdString(readFile((pasta_ / pdf).string())));
  }

  test::TempDir pasta_;
};

// One [CORTE] between two parts makes two documents. The second holds marks that the page route
// prints as plain text and the list route acts on.
constexpr const char* kVoucher =
    "VIA DO CLIENTE\r\nVALOR      R$ 10,00\r\n[CORTE]\r\n"
    "[NEG][CEN]VIA DA LOJA\r\n[BARRA]12345\r\n";

// The first document takes the name given and the second gets "-2" before the extension.
TEST_F(TextoCommandTest, ThePageRoutePrintsADocumentPerCut) {
  pasta_.write("tef.txt", kVoucher);
  const test::Execucao execucao =
      test::executarCli(pasta_, "texto \"" + (pasta_ / "tef.txt").string() + "\" --pdf \"" +
                                    (pasta_ / "tef.pdf").string() + "\"");
  ASSERT_EQ(execucao.status, 0) << execucao.erros;
  EXPECT_THAT(Texto("tef.pdf"), HasSubstr("VIA DO CLIENTE\nVALOR      R$ 10,00"));
  EXPECT_THAT(Texto("tef-2.pdf"), HasSubstr("[NEG][CEN]VIA DA LOJA\n[BARRA]12345"));
  // A third file would mean that the line break ending the voucher had opened an empty document.
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "tef-3.pdf"));
}

TEST_F(TextoCommandTest, TheListRouteDrawsTheBarcodes) {
  pasta_.write("tef.txt", kVoucher);
  const test::Execucao execucao =
      test::executarCli(pasta_, "texto \"" + (pasta_ / "tef.txt").string() + "\" --lista --pdf \"" +
                                    (pasta_ / "lista.pdf").string() + "\"");
  ASSERT_EQ(execucao.status, 0) << execucao.erros;
  EXPECT_THAT(Texto("lista.pdf"), HasSubstr("VIA DO CLIENTE"));
  EXPECT_THAT(Texto("lista-2.pdf"), HasSubstr("VIA DA LOJA"));
  // Only a picture shows whether the bars can be scanned, so the page is drawn at 203 dpi. With
  // -singlefile the output is exactly lista-2.png, with no page number added, which the loading
  // below counts on.
  const report::test::CommandResult pagina = report::test::runCommand(
      "pdftoppm -r 203 -png -singlefile \"" + (pasta_ / "lista-2.pdf").string() + "\" \"" +
      (pasta_ / "lista-2").string() + "\"");
  ASSERT_EQ(pagina.status, 0);
  QImage imagem(QString::fromStdString((pasta_ / "lista-2.png").string()));
  // The five digits of the voucher come back as six, with a zero in front: Code 128 packs digits
  // in pairs when it uses its numeric set. ElementsAre also requires this to be the only symbol on
  // the page.
  EXPECT_THAT(report::test::decodeSymbols(imagem), ElementsAre("CODE-128:012345"));
}

}  // namespace
}  // namespace bobinix
