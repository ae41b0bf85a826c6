// The pickers of the window: the two logos, the system printer, and the
// check boxes that enable the receipt printer's port and brand.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "JanelaTeste.h"
#include "loyalty/TesteCodigoBarras.h"
#include "platform/Files.h"

namespace bobinix::test {
namespace {

using app::Dialogos;
using app::TfrmMonitorSAT;
using Tipo = DialogoMostrado::Tipo;

// The tests compare these with the whole text the picker asked for, so the order, spacing and "|"
// separators count. The loyalty filter is the logo filter with a PNG entry added.
const QString kFiltroLogotipo = "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg";
const QString kFiltroFidelidade =
    "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|PNG Image File (*.png)|*.png";

using JanelaSeletores = JanelaTeste;

// A logo is refused when both sides are over the limit: 93 x 66 fails, while 93 x 65 and 200 x 50
// have a height that fits, 92 x 66 a width that fits, and all three pass.
TEST_F(JanelaSeletores, TheFiscalLogoMayNotExceed92By65InBothSidesAtOnce) {
  const std::tuple<int, int, bool> casos[] = {
      {93, 66, false}, {93, 65, true}, {92, 66, true}, {200, 50, true}, {92, 65, true}};
  for (const auto& [largura, altura, aceito] : casos) {
    SCOPED_TRACE(std::to_string(largura) + " x " + std::to_string(altura));
    // The record of dialogs belongs to the fixture and outlives the window that Abrir replaces.
    // Without this, mostrados[0] would still be the dialog of the first case.
    dialogos_.mostrados.clear();
    TfrmMonitorSAT& janela = Abrir();
    const QString arquivo =
        Caminho(Imagem("logo-" + std::to_string(largura) + "x" + std::to_string(altura) + ".jpg",
                       largura, altura));
    // The answer is queued before the click, because the picker asks for it while click() runs;
    // the results are checked straight after, with no events processed between.
    dialogos_.arquivos.push_back(arquivo);
    janela.Extrato->btnProcurar->click();

    ASSERT_FALSE(dialogos_.mostrados.empty());
    EXPECT_EQ(dialogos_.mostrados[0].tipo, Tipo::Arquivo);
    EXPECT_EQ(dialogos_.mostrados[0].texto, kFiltroLogotipo);
    if (aceito) {
      EXPECT_EQ(Achar<QLineEdit>("edtImagem").text(), arquivo);
      EXPECT_FALSE(Achar<QLabel>("imgLogotipo").pixmap().isNull());
      EXPECT_TRUE(dialogos_.Caixas().empty());
      continue;
    }
    // Abrir built a new window for this case, so an empty edit and label mean the refused picture
    // was not taken, not even its path.
    EXPECT_TRUE(Achar<QLineEdit>("edtImagem").text().isEmpty());
    EXPECT_TRUE(Achar<QLabel>("imgLogotipo").pixmap().isNull());
    ASSERT_EQ(dialogos_.Caixas().size(), 1u);
    EXPECT_EQ(dialogos_.Caixas()[0].icone, Dialogos::Icone::Erro);
    EXPECT_EQ(dialogos_.Caixas()[0].texto, "Imagem maior que o permitido");
  }
}

TEST_F(JanelaSeletores, TheLoyaltyLogoTakesAPictureOfAnySize) {
  TfrmMonitorSAT& janela = Abrir();
  for (const char* nome : {"fidelidade.png", "fidelidade.jpg"}) {
    SCOPED_TRACE(nome);
    // Emptied on each round, so that the pixmap found below can only be this round's picture and
    // not the one left by the PNG.
    Achar<QLabel>("imgFidelidade").clear();
    const QString arquivo = Caminho(Imagem(nome, 640, 480));
    dialogos_.arquivos.push_back(arquivo);
    janela.Fidelidade->btnBuscaImgFidel->click();
    // The record is not cleared in this test, so the dialog just shown is the last entry, not the
    // first.
    EXPECT_EQ(dialogos_.mostrados.back().texto, kFiltroFidelidade);
    EXPECT_EQ(Achar<QLineEdit>("edtLogoFidel").text(), arquivo);
    EXPECT_FALSE(Achar<QLabel>("imgFidelidade").pixmap().isNull());
  }
  EXPECT_TRUE(dialogos_.Caixas().empty());
}

TEST_F(JanelaSeletores, AFileThatIsNoPictureShowsTheReadersErrorAndKeepsItsPath) {
  TfrmMonitorSAT& janela = Abrir();
  // The extension passes the filter while the content is plain text, so the failure can come only
  // from reading the file.
  const QString arquivo = Caminho(ansiPath(pasta_.write("texto.jpg", "isto nao e uma imagem")));
  const std::pair<QPushButton*, const char*> seletores[] = {
      {janela.Extrato->btnProcurar, "edtImagem"},
      {janela.Fidelidade->btnBuscaImgFidel, "edtLogoFidel"},
  };
  for (const auto& [botao, edicao] : seletores) {
    SCOPED_TRACE(edicao);
    dialogos_.mostrados.clear();
    dialogos_.arquivos.push_back(arquivo);
    botao->click();
    // An oversized logo leaves the edit empty, but a file that cannot be read as a picture leaves
    // its path there.
    EXPECT_EQ(Achar<QLineEdit>(edicao).text(), arquivo);
    ASSERT_EQ(dialogos_.Caixas().size(), 1u);
    EXPECT_EQ(dialogos_.Caixas()[0].icone, Dialogos::Icone::Erro);
    EXPECT_EQ(dialogos_.Caixas()[0].titulo, "Bobinix");
    EXPECT_EQ(dialogos_.Caixas()[0].texto,
              "Formato de imagem não reconhecido (use BMP, PNG ou JPEG)");
  }
}

TEST_F(JanelaSeletores, ThePrinterChosenInTheSystemDialogGoesIntoItsEdit) {
  TfrmMonitorSAT& janela = Abrir();
  dialogos_.impressoras.push_back(QString("Balcão"));
  janela.Extrato->btnSelecionar->click();
  EXPECT_EQ(Achar<QLineEdit>("edtImpressora").text(), "Balcão");
  // The edit holds Unicode and the settings Windows-1252, where "ã" is the single byte E3. The
  // escape ends at "o", which is not a hexadecimal digit.
  EXPECT_EQ(janela.ConfiguracaoAtual().edtImpressora, "Balc\xE3o");
}

TEST_F(JanelaSeletores, CancellingAPickerChangesNothing) {
  TfrmMonitorSAT& janela = Abrir();
  // The edits get a text first, since a cancel that wrongly cleared them would go unnoticed if
  // they were already empty.
  for (const char* nome : {"edtImagem", "edtLogoFidel", "edtImpressora"})
    Achar<QLineEdit>(nome).setText("antes");
  // A null QString answers a dialog as cancelled: two for the file pickers, one for the printer.
  dialogos_.arquivos = {QString(), QString()};
  dialogos_.impressoras = {QString()};
  janela.Extrato->btnProcurar->click();
  janela.Fidelidade->btnBuscaImgFidel->click();
  janela.Extrato->btnSelecionar->click();
  for (const char* nome : {"edtImagem", "edtLogoFidel", "edtImpressora"})
    EXPECT_EQ(Achar<QLineEdit>(nome).text(), "antes") << nome;
  EXPECT_TRUE(dialogos_.Caixas().empty());
}

TEST_F(JanelaSeletores, TheReceiptPrinterCheckBoxesEnableItsPortAndBrand) {
  TfrmMonitorSAT& janela = Abrir();
  janela.Restaurar1Click();
  for (const char* sufixo : {"Sat", "NFCe"}) {
    SCOPED_TRACE(sufixo);
    auto& caixa = Achar<QCheckBox>(("Check" + std::string(sufixo) + "ESCPOS").c_str());
    auto& caminho = Achar<QLineEdit>(("edt" + std::string(sufixo) + "ESCPOS").c_str());
    // The combo boxes do not share one spelling (Sat, but NFCE), so the name is chosen here
    // instead of built from the suffix. The std::string makes this a comparison of text, not of
    // pointers.
    auto& marca = Achar<QComboBox>(sufixo == std::string("Sat") ? "cbMarcaSat" : "cbMarcaNFCE");
    // Counts on the box starting unchecked: no settings were written for this window, so the first
    // click turns it on and the second off.
    caixa.click();
    EXPECT_TRUE(caminho.isEnabled());
    EXPECT_TRUE(marca.isEnabled());
    caixa.click();
    EXPECT_FALSE(caminho.isEnabled());
    EXPECT_FALSE(marca.isEnabled());
  }
  // "Centralizar" runs the SAT check box's handler, as in the original.
  Achar<QCheckBox>("CheckSatESCPOS").setChecked(true);
  janela.Fidelidade->chkCentralizar->click();
  EXPECT_TRUE(Achar<QLineEdit>("edtSatESCPOS").isEnabled());
}

TEST_F(JanelaSeletores, TheBarcodeTestWantsTheBarcodeOptionFirst) {
  TfrmMonitorSAT& janela = Abrir();
  janela.Restaurar1Click();
  // Starts away from tab 0, so that finding tab 0 below shows that the refusal changed the tab
  // itself.
  janela.Abas->setCurrentIndex(2);
  janela.Extrato->btnTesteCodBarras->click();
  ASSERT_EQ(dialogos_.Caixas().size(), 1u);
  EXPECT_EQ(dialogos_.Caixas()[0].icone, Dialogos::Icone::Informacao);
  EXPECT_EQ(dialogos_.Caixas()[0].texto, "Primeiro Marque a Opção de Usar o Cód de Barras!!");
  EXPECT_EQ(janela.Abas->currentIndex(), 0);
  EXPECT_EQ(janela.focusWidget(), janela.Extrato->chkCodigoBarra);
}

TEST_F(JanelaSeletores, TheBarcodeTestDropsItsSampleVoucher) {
  TfrmMonitorSAT& janela = Abrir();
  janela.Extrato->chkCodigoBarra->setChecked(true);
  // Read before Qt's events run again: the text pass would take it.
  janela.Extrato->btnTesteCodBarras->click();
  EXPECT_TRUE(dialogos_.Caixas().empty());
  // Compared with the function that supplies the sample, so its text can change without this test
  // being edited.
  EXPECT_EQ(readFile(ansiPath(pasta_ / "TEF.TXT")), ComprovanteTesteCodigoBarras());
}

}  // namespace
}  // namespace bobinix::test
