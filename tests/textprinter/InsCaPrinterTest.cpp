// The page mode's documents as PDF files read back with poppler, and the
// dialogs that may stop or steer a document.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRadioButton>

#include "platform/Files.h"
#include "report/ReportTesting.h"
#include "support/Fixtures.h"
#include "textprinter/InsCaPrinter.h"
#include "textprinter/SelecionarImpressora.h"
#include "textprinter/TypeDialog.h"

namespace bobinix {
namespace {

using ::testing::HasSubstr;

// Every test prints to texto.pdf in a folder of its own, with the dialog off so that StartPrint()
// waits for nobody. pasta_ is declared before pagina_, so the printer is destroyed while its
// folder still exists.
class InsCaPrinterTest : public report::test::ReportTest {
 protected:
  void SetUp() override {
    pagina_.ShowDialog = false;
    pagina_.SetArquivoPdf(pasta_ / "texto.pdf");
  }
  QByteArray pdf(const std::string& nome) const {
    return QByteArray::fromStdString(readFile((pasta_ / nome).string()));
  }

  test::TempDir pasta_;
  TInsCaPrinter pagina_;
};

TEST_F(InsCaPrinterTest, LinesLandAtTheirColumns) {
  ASSERT_TRUE(pagina_.StartPrint());
  pagina_.PrintAt(0, "COMPROVANTE", true);
  pagina_.PrintAt(0, "VALOR", false);
  pagina_.PrintAt(20, "R$ 10,00", true);
  pagina_.PrintAt(4, "[NEG]sem tags aqui", true);
  // Counting starts at 1 and three of the four calls end their line; "VALOR" leaves its line open
  // for the amount.
  EXPECT_EQ(pagina_.CurrentLine(), 4);
  ASSERT_TRUE(pagina_.EndPrint());

  const std::vector<std::string> linhas =
      report::test::nonEmptyLines(report::test::pdfToText(pdf("texto.pdf")));
  // "VALOR" and fifteen blanks bring the amount to column 20. "[NEG]" must come out as plain text,
  // since this mode reads no tags.
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0], "COMPROVANTE");
  // pdftotext keeps the blanks between the pieces of a line.
  EXPECT_EQ(linhas[1], "VALOR               R$ 10,00");
  EXPECT_EQ(linhas[2], "[NEG]sem tags aqui");
}

TEST_F(InsCaPrinterTest, LinesPastThePageGoOnTheNext) {
  ASSERT_TRUE(pagina_.StartPrint());
  for (int linha = 1; linha <= 150; ++linha)
    pagina_.PrintAt(0, "linha " + std::to_string(linha), true);
  // 150 lines overflow the first page and fit in the second, so the count here and the one in the
  // file must both be 2.
  EXPECT_EQ(pagina_.CurrentPage(), 2);
  ASSERT_TRUE(pagina_.EndPrint());
  EXPECT_EQ(report::test::pdfInfoField(pdf("texto.pdf"), "Pages"), "2");
  const std::string texto = report::test::pdfToText(pdf("texto.pdf"));
  // The line break keeps "linha 10" or "linha 100" from passing for the first line.
  EXPECT_THAT(texto, HasSubstr("linha 1\n"));
  EXPECT_THAT(texto, HasSubstr("linha 150"));
}

TEST_F(InsCaPrinterTest, EachDocumentIsItsOwnFile) {
  // The path is set once, in SetUp(). The second document gets "-2" before the extension and must
  // leave the first file as it was.
  for (const char* texto : {"primeiro", "segundo"}) {
    ASSERT_TRUE(pagina_.StartPrint());
    pagina_.PrintAt(0, texto, true);
    ASSERT_TRUE(pagina_.EndPrint());
  }
  EXPECT_THAT(report::test::pdfToText(pdf("texto.pdf")), HasSubstr("primeiro"));
  EXPECT_THAT(report::test::pdfToText(pdf("texto-2.pdf")), HasSubstr("segundo"));
}

TEST_F(InsCaPrinterTest, ACancelledDialogPrintsNothing) {
  pagina_.ShowDialog = true;
  // Dialogo takes the place of the window; false means the user cancelled. Printing and ending
  // must then fail too, and no file may be left behind.
  pagina_.Dialogo = [](std::string&) { return false; };
  EXPECT_FALSE(pagina_.StartPrint());
  EXPECT_FALSE(pagina_.IsPrinting());
  EXPECT_FALSE(pagina_.PrintAt(0, "nada", true));
  EXPECT_FALSE(pagina_.EndPrint());
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "texto.pdf"));
}

TEST_F(InsCaPrinterTest, AFileThatCannotBeWrittenDoesNotStart) {
  // Nobody creates "sem-pasta", so the file cannot be opened and StartPrint() has to report it.
  pagina_.SetArquivoPdf(pasta_ / "sem-pasta" / "texto.pdf");
  EXPECT_FALSE(pagina_.StartPrint());
  EXPECT_FALSE(pagina_.IsPrinting());
}

using TTypeDialogTest = report::test::ReportTest;

// The type given to the constructor arrives checked. Checking the other button is enough to change
// Escolha(), as radio buttons of one group exclude each other.
TEST_F(TTypeDialogTest, TheCheckedButtonIsTheChoice) {
  TTypeDialog dialogo(TInsPrinterType::ptDotMatrix);
  EXPECT_EQ(dialogo.windowTitle().toStdString(), "Selecione o tipo de Impressora");
  EXPECT_TRUE(dialogo.rbt_DotMatrix->isChecked());
  EXPECT_EQ(dialogo.Escolha(), TInsPrinterType::ptDotMatrix);
  dialogo.rbt_Canvas->setChecked(true);
  EXPECT_EQ(dialogo.Escolha(), TInsPrinterType::ptCanvas);
}

// Another letter case or a trailing blank is already another name. The answer is then empty, not
// the nearest printer.
TEST(SelecionarImpressora, OnlyAnExactNameIsTaken) {
  const std::vector<std::string> instaladas{"EPSON_TM", "Laser"};
  EXPECT_EQ(EscolherImpressora("Laser", instaladas), "Laser");
  EXPECT_EQ(EscolherImpressora("laser", instaladas), "");
  EXPECT_EQ(EscolherImpressora("Laser ", instaladas), "");
  EXPECT_EQ(EscolherImpressora("", instaladas), "");
}

}  // namespace
}  // namespace bobinix
