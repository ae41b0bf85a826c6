// The window's settings: its controls and their names, the settings file
// read into them, the save button with its checks and messages.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "JanelaTeste.h"
#include "base/Ansi.h"
#include "monitor/InfoSistema.h"
#include "platform/Files.h"

namespace bobinix::test {
namespace {

using app::TfrmMonitorSAT;

// The tests here seed the settings file with Configurar before Abrir() reads it, then work on the
// controls by object name through Achar and look at what came out: the file, the boxes shown, and
// aplicadas_, the settings handed to the report printers. Renaming a control in the window
// therefore breaks these tests even when nothing visible changes.
class JanelaConfiguracao : public JanelaTeste {
 protected:
  // Every label text of the tab, joined.
  QString TextosDaAba(int aba) const {
    QStringList textos;
    // findChildren searches all levels, so labels inside group boxes are found too.
    for (const QLabel* rotulo : janela_->Abas->widget(aba)->findChildren<QLabel*>())
      textos << rotulo->text();
    // A group box paints its own title, which is no QLabel and would be missed by the loop above.
    for (const QGroupBox* grupo : janela_->Abas->widget(aba)->findChildren<QGroupBox*>())
      textos << grupo->title();
    // The caller splits at the same character again, so no text on a tab may contain a '|'.
    return textos.join(u'|');
  }
};

// One row of the table below: where a control sits, what it is called and what it shows.
struct ControleEsperado {
  int aba;  // -1: below the tabs
  const char* nome;
  // Checked with inherits, so a class derived from the one named passes as well.
  const char* classe;
  // Empty when the control has no caption to compare, as with edits, lists and pictures.
  QString legenda;
};

TEST_F(JanelaConfiguracao, EveryControlSitsOnItsTabWithItsNameAndCaption) {
  TfrmMonitorSAT& janela = Abrir();
  const ControleEsperado esperados[] = {
      {0, "CheckPreview", "QCheckBox", "Mostrar Preview"},
      {0, "CheckConfig", "QCheckBox", "Mostrar Config. Impressora"},
      {0, "chkCodigoBarra", "QCheckBox", "Usar Código de Barras"},
      {0, "CheckColuna", "QCheckBox", "Diminuir colunas(SAT)"},
      {0, "cbImpressao", "QComboBox", ""},
      {0, "edtImpressora", "QLineEdit", ""},
      {0, "btnSelecionar", "QPushButton", "Selecionar"},
      {0, "edtImagem", "QLineEdit", ""},
      {0, "btnProcurar", "QPushButton", "Procurar"},
      {0, "imgLogotipo", "QLabel", ""},
      {0, "btnTesteCodBarras", "QPushButton", "Testar Cód Barra"},
      {1, "edtLogoFidel", "QLineEdit", ""},
      {1, "btnBuscaImgFidel", "QPushButton", "Procurar"},
      {1, "imgFidelidade", "QLabel", ""},
      {1, "edtImgFidelAlt", "QLineEdit", ""},
      {1, "edtImgFidelComp", "QLineEdit", ""},
      {1, "chkCentralizar", "QCheckBox", "Centralizar"},
      {1, "Button1", "QPushButton", "Testar Cupom"},
      {1, "Button2", "QPushButton", "Testar Resgate"},
      {1, "btnBeneficio", "QPushButton", "Testar Beneficio"},
      {2, "edtMrgSupNFCe", "QLineEdit", ""},
      {2, "edtMrgInfNFCe", "QLineEdit", ""},
      {2, "edtMrgEsqNFCe", "QLineEdit", ""},
      {2, "edtMrgDirNFCe", "QLineEdit", ""},
      {2, "edtBobinaNFCe", "QLineEdit", ""},
      {2, "CheckNFCeESCPOS", "QCheckBox", "Imp. ESCPOS"},
      {2, "cbMarcaNFCE", "QComboBox", ""},
      {2, "edtNFCeESCPOS", "QLineEdit", ""},
      {2, "edtMrgSupSat", "QLineEdit", ""},
      {2, "edtMrgInfSat", "QLineEdit", ""},
      {2, "edtMrgEsqSat", "QLineEdit", ""},
      {2, "edtMrgDirSat", "QLineEdit", ""},
      {2, "edtBobinaSat", "QLineEdit", ""},
      {2, "CheckSatESCPOS", "QCheckBox", "Imp.ESCPOS"},
      {2, "cbMarcaSat", "QComboBox", ""},
      {2, "edtSatESCPOS", "QLineEdit", ""},
      {-1, "btnSalvar", "QPushButton", "Salvar"},
      {-1, "btnAtivarDesativar", "QPushButton", "Desativar"},
  };
  for (const ControleEsperado& esperado : esperados) {
    SCOPED_TRACE(esperado.nome);
    const auto* controle = janela.findChild<QWidget*>(QString::fromLatin1(esperado.nome));
    // An ASSERT, because the pointer is used right below; a misspelt or missing name ends the test
    // here.
    ASSERT_NE(controle, nullptr);
    EXPECT_TRUE(controle->inherits(esperado.classe)) << controle->metaObject()->className();
    if (!esperado.legenda.isEmpty()) {
      // Read through Qt's property system, so buttons and check boxes can be compared without
      // casting to their classes.
      EXPECT_EQ(controle->property("text").toString(), esperado.legenda);
    }
    // Each control is tested against all three tabs: edtLogoFidel must give no, yes, no. A row
    // with -1 equals none of the indexes, so btnSalvar must give no three times.
    for (int aba = 0; aba < 3; ++aba)
      EXPECT_EQ(janela.Abas->widget(aba)->isAncestorOf(controle), aba == esperado.aba) << aba;
  }
  EXPECT_EQ(janela.Abas->objectName(), "Abas");
  ASSERT_EQ(janela.Abas->count(), 3);
  EXPECT_EQ(janela.Abas->tabText(0), "Extrato");
  EXPECT_EQ(janela.Abas->tabText(1), "Fidelidade");
  EXPECT_EQ(janela.Abas->tabText(2), "Configuração");
  // The version comes from VersaoExe, so a new release needs no change here.
  EXPECT_EQ(janela.windowTitle(), QString::fromStdString("Bobinix " + VersaoExe()));
  // The order matters because the settings file stores the index: TP_MARCASAT=0 is Epson and 1 is
  // Bematech. Swapping the items would change the meaning of files already saved.
  for (const char* marca : {"cbMarcaNFCE", "cbMarcaSat"}) {
    const auto& lista = Achar<QComboBox>(marca);
    EXPECT_EQ(lista.itemText(0), "Epson");
    EXPECT_EQ(lista.itemText(1), "Bematech");
  }
  // TP_IMPRESSAO stores this index in the same way, 0 for the full receipt and 1 for the summary.
  EXPECT_EQ(Achar<QComboBox>("cbImpressao").itemText(0), "Completo");
  EXPECT_EQ(Achar<QComboBox>("cbImpressao").itemText(1), "Resumido");
}

TEST_F(JanelaConfiguracao, CaptionsAndRedNotesAreTheOriginals) {
  Abrir();
  // Each text is paired with its tab's index. Spaces and line breaks are part of it, such as the
  // blank after "somente para".
  const std::vector<std::pair<int, QString>> textos = {
      {0, "Configuração"},
      {0, "Tipo de impressão"},
      {0, "Impressora"},
      {0, "Arq. Logotipo"},
      {0, "ATENÇÃO!!!\nOpção de colunas\nsomente para \nimpressoras\nEPSON"},
      {0,
       "ATENÇÃO!!!\nImagem do logotipo deve ser do tipo JPG\nDimensões máximas permitidas: 92x65"},
      {1, "Arq. Logotipo Fidelidade"},
      {1, "Altura"},
      {1, "Comprimento"},
      {1,
       "Para Configurar a Impressão dos dois Rodapés\nColocar no texto enviado para a "
       "impressão::\nFonte Bold/Itálica  = [NEG] e ou [ITA]\nFonte Alinhamento  = "
       "[CEN]ou[DIR]ou[ESQ]ou[JUS]\nFonte Tamanho = [FONTE08/]"},
      {1, "ATENÇÃO!!!\nImagem do logotipo deve ser do tipo JPG, \nJPEG ou PNG."},
      {2, "Use virgula para separar decimais (0,8)"},
      {2, "Use somente numero inteiros (8)"},
      {2, "NFC-e"},
      {2, "SAT"},
      {2, "Margem superior"},
      {2, "Margem inferior"},
      {2, "Margem esquerda"},
      {2, "Margem direita"},
      {2, "Largura bobina"},
      {2, "Marca"},
      {2, "Caminho imp."},
  };
  // Splitting first makes contains compare whole texts, so "SAT" is not satisfied by a longer
  // label that merely includes those letters.
  for (const auto& [aba, texto] : textos)
    EXPECT_TRUE(TextosDaAba(aba).split(u'|').contains(texto)) << texto.toStdString();
  // The notes are red.
  for (QLabel* rotulo : janela_->findChildren<QLabel*>()) {
    // The notes are recognised by how they begin; a note with another opening would go unchecked.
    if (!rotulo->text().startsWith("ATENÇÃO!!!") && !rotulo->text().startsWith("Use ")) continue;
    // A colour set by a style sheet reaches the palette only when the widget is polished, which Qt
    // otherwise leaves until it is first shown. The window is still hidden here.
    rotulo->ensurePolished();
    // foregroundRole is the palette role the label paints its text with, so this is the colour a
    // user would see.
    const QColor cor = rotulo->palette().color(rotulo->foregroundRole());
    // Ranges rather than one exact shade: (200, 0, 0) passes, while (200, 80, 0) fails because
    // green has to stay below 80.
    EXPECT_TRUE(cor.red() > 150 && cor.green() < 80 && cor.blue() < 80)
        << rotulo->text().toStdString();
  }
}

TEST_F(JanelaConfiguracao, WithoutASettingsFileTheControlsKeepTheirDesignState) {
  TfrmMonitorSAT& janela = Abrir();
  for (QCheckBox* caixa : janela.findChildren<QCheckBox*>())
    EXPECT_FALSE(caixa->isChecked()) << caixa->objectName().toStdString();
  for (QLineEdit* edicao : janela.findChildren<QLineEdit*>())
    EXPECT_TRUE(edicao->text().isEmpty()) << edicao->objectName().toStdString();
  EXPECT_EQ(Achar<QComboBox>("cbImpressao").currentText(), "Completo");
  // Bematech is the second item, so a start without a file must not fall back to index 0.
  EXPECT_EQ(Achar<QComboBox>("cbMarcaSat").currentText(), "Bematech");
  EXPECT_EQ(Achar<QComboBox>("cbMarcaNFCE").currentText(), "Bematech");
  // The ESCPOS boxes are unchecked, yet their port and brand stay enabled: without a file nothing
  // has applied the link between them. With IN_SATESCPOS=0 in a file the same controls are
  // disabled.
  for (const char* nome : {"edtSatESCPOS", "edtNFCeESCPOS", "cbMarcaSat", "cbMarcaNFCE"})
    EXPECT_TRUE(Achar<QWidget>(nome).isEnabled()) << nome;
  EXPECT_FALSE(Achar<QLineEdit>("edtImpressora").isEnabled());
  EXPECT_TRUE(aplicadas_.empty()) << "the report printers keep their design settings";
  // Opening the window only reads; the file first appears on a save.
  EXPECT_FALSE(IniExiste());
  EXPECT_EQ(janela.Abas->currentIndex(), 0);
}

TEST_F(JanelaConfiguracao, EachKeyOfTheFileFeedsItsControl) {
  // The space and the accents in the name test that a path survives the way from the file's ANSI
  // bytes into the control and back.
  const std::string logo = Imagem("logotipo ação.png", 80, 60);
  const std::string logoFidelidade = Imagem("fidelidade.png", 300, 100);
  // The logo paths are joined in as they are because Imagem already returns them in the file's
  // encoding; only the literals with accents need ansi(). Some values are odd on purpose:
  // in_nfceescpos in lower case must still be found, and TP_MARCANFCE is no number.
  Configurar(ansi("Preview=1\r\nConfigImp=1\r\nTP_IMPRESSAO=1\r\nCaminho_imagem=") + logo +
             ansi("\r\nImpressora=Balcão 2\r\nPORTA_IMP=LPT1\r\nTIMER_TEF=3\r\n") +
             "Caminho_imagem_fidel=" + logoFidelidade +
             "\r\nAltura_imagem_fidel=40\r\ncomprimento_imagem_fidel=120\r\nConfigColuna=1\r\n"
             "CODIGO_BARRA=7\r\nMrgSupNFCe=0,1\r\nMrgInfNFCe=0,2\r\nMrgDirNFCe=0,3\r\n"
             "MrgEsqNFCe=0,4\r\nBobinaNFCe=80\r\nMrgSupSat=1\r\nMrgInfSat=2\r\nMrgDirSat=3\r\n"
             "MrgEsqSat=4\r\nBobinaSat=280\r\nSAT_ESCPOS=TCP:10.0.0.9\r\nIN_SATESCPOS=0\r\n"
             "NFCE_ESCPOS=/dev/ttyUSB0\r\nin_nfceescpos=1\r\nTP_MARCASAT=0\r\n"
             "TP_MARCANFCE=abc\r\n");
  const TfrmMonitorSAT& janela = Abrir();

  const std::pair<const char*, QString> textos[] = {
      {"edtImagem", Caminho(logo)},
      {"edtImpressora", "Balcão 2"},
      {"edtLogoFidel", Caminho(logoFidelidade)},
      {"edtImgFidelAlt", "40"},
      {"edtImgFidelComp", "120"},
      {"edtMrgSupNFCe", "0,1"},
      {"edtMrgInfNFCe", "0,2"},
      {"edtMrgDirNFCe", "0,3"},
      {"edtMrgEsqNFCe", "0,4"},
      {"edtBobinaNFCe", "80"},
      {"edtMrgSupSat", "1"},
      {"edtMrgInfSat", "2"},
      {"edtMrgDirSat", "3"},
      {"edtMrgEsqSat", "4"},
      {"edtBobinaSat", "280"},
      {"edtSatESCPOS", "TCP:10.0.0.9"},
      {"edtNFCeESCPOS", "/dev/ttyUSB0"},
  };
  for (const auto& [nome, texto] : textos) EXPECT_EQ(Achar<QLineEdit>(nome).text(), texto) << nome;
  // CODIGO_BARRA=7 checks its box, so the value 1 is not the only one that counts as on.
  const std::pair<const char*, bool> marcas[] = {
      {"CheckPreview", true},   {"CheckConfig", true},     {"CheckColuna", true},
      {"chkCodigoBarra", true}, {"CheckSatESCPOS", false}, {"CheckNFCeESCPOS", true},
  };
  for (const auto& [nome, marcado] : marcas)
    EXPECT_EQ(Achar<QCheckBox>(nome).isChecked(), marcado) << nome;
  EXPECT_EQ(Achar<QComboBox>("cbImpressao").currentIndex(), 1);
  EXPECT_EQ(Achar<QComboBox>("cbMarcaSat").currentIndex(), 0);
  EXPECT_EQ(Achar<QComboBox>("cbMarcaNFCE").currentIndex(), 1) << "not a number: the default";

  // The receipt printer's port and brand follow its check box.
  EXPECT_FALSE(Achar<QWidget>("edtSatESCPOS").isEnabled());
  EXPECT_FALSE(Achar<QWidget>("cbMarcaSat").isEnabled());
  EXPECT_TRUE(Achar<QWidget>("edtNFCeESCPOS").isEnabled());
  EXPECT_TRUE(Achar<QWidget>("cbMarcaNFCE").isEnabled());

  // A pixmap that is not null shows that the image was loaded from the path, not just that the
  // path was copied into the edit.
  EXPECT_FALSE(Achar<QLabel>("imgLogotipo").pixmap().isNull());
  EXPECT_FALSE(Achar<QLabel>("imgFidelidade").pixmap().isNull());

  // The keys without a control reach the jobs.
  const Configuracao atual = janela.ConfiguracaoAtual();
  EXPECT_EQ(atual.PORTA_IMP, "LPT1");
  EXPECT_EQ(atual.TIMER_TEF, "3");
  // The jobs' settings hold ANSI bytes while the control holds a QString, so the expected text is
  // converted before the comparison.
  EXPECT_EQ(atual.edtImpressora, ansi("Balcão 2"));
  // One entry: a start that finds a file hands its settings to the report printers once.
  ASSERT_EQ(aplicadas_.size(), 1u);
  EXPECT_TRUE(aplicadas_[0].CheckPreview);
  // The same bytes that Imagem returned, after a round trip through the control's text.
  EXPECT_EQ(aplicadas_[0].edtImagem, logo);
}

TEST_F(JanelaConfiguracao, AnIndexTheListDoesNotHaveSelectsNothing) {
  // One index lies past the end of its list and one before its start. Both are numbers, so they do
  // not fall back to the default as "abc" does.
  Configurar("TP_IMPRESSAO=7\r\nTP_MARCASAT=-1\r\n");
  const TfrmMonitorSAT& janela = Abrir();
  EXPECT_EQ(Achar<QComboBox>("cbImpressao").currentIndex(), -1);
  // ConfiguracaoAtual carries the empty selection on as -1 instead of replacing it with a valid
  // index.
  EXPECT_EQ(janela.ConfiguracaoAtual().cbImpressao, -1) << "a job prints the summary";
  EXPECT_EQ(janela.ConfiguracaoAtual().cbMarcaSat, -1) << "a job leaves the brand as it was";
}

TEST_F(JanelaConfiguracao, SavingWritesEveryKeyKeepsTheOthersAndSaysSo) {
  // None of these keys has a control in the window, and OUTRA is one the program does not use in
  // these tests; a save that rebuilt the file from the controls alone would lose them.
  Configurar("PORTA_IMP=LPT1\r\nTIMER_TEF=2\r\nOUTRA=fica\r\n");
  TfrmMonitorSAT& janela = Abrir();
  // Drops the entry made by the start, so that the count below is the save's own.
  aplicadas_.clear();
  Achar<QCheckBox>("CheckPreview").setChecked(true);
  Achar<QLineEdit>("edtImgFidelComp").setText("120");
  Achar<QLineEdit>("edtMrgSupNFCe").setText("0,8");
  Achar<QComboBox>("cbMarcaSat").setCurrentIndex(0);
  Achar<QLineEdit>("edtLogoFidel").setText(Caminho(Imagem("fidelidade.png", 50, 20)));
  janela.btnSalvar->click();

  ASSERT_EQ(TextosDasCaixas(), std::vector<QString>{"Configuração salva com sucesso!"});
  EXPECT_EQ(dialogos_.Caixas()[0].titulo, "Bobinix");
  // The first keys show that controls nobody touched are written too: ConfigImp was not in the
  // file and now stands there as 0. The last three must come through unchanged.
  const std::pair<const char*, const char*> gravados[] = {
      {"Preview", "1"},
      {"ConfigImp", "0"},
      {"TP_IMPRESSAO", "0"},
      {"Caminho_imagem", ""},
      {"comprimento_imagem_fidel", "120"},
      {"MrgSupNFCe", "0,8"},
      {"TP_MARCASAT", "0"},
      {"TP_MARCANFCE", "1"},
      {"IN_SATESCPOS", "0"},
      {"PORTA_IMP", "LPT1"},
      {"TIMER_TEF", "2"},
      {"OUTRA", "fica"},
  };
  for (const auto& [chave, valor] : gravados) EXPECT_EQ(Gravado(chave), valor) << chave;
  // Gravado tells upper from lower case: the key was found above with a small c, so finding it
  // here as well would mean that it had been written twice.
  EXPECT_EQ(Gravado("Comprimento_imagem_fidel"), std::nullopt) << Ini();
  ASSERT_EQ(aplicadas_.size(), 1u);
  EXPECT_TRUE(aplicadas_[0].CheckPreview);
  // The path was only typed into the edit; after the save the preview shows its image.
  EXPECT_FALSE(Achar<QLabel>("imgFidelidade").pixmap().isNull());

  // The logo gone, the next save clears its preview.
  std::filesystem::remove(pasta_ / "fidelidade.png");
  // The path is still in the edit, so an empty preview shows that each save reads the image again
  // instead of keeping the one loaded before.
  janela.btnSalvar->click();
  EXPECT_TRUE(Achar<QLabel>("imgFidelidade").pixmap().isNull());
}

// One text typed into one edit, with the message expected when the save refuses it.
struct ValorRecusado {
  const char* controle;
  QString texto;
  QString mensagem;  // empty: accepted
};

TEST_F(JanelaConfiguracao, NumbersAreCheckedBeforeAnythingIsWritten) {
  // The same text can be right in one field and wrong in another. An NFC-e margin takes "0,8" with
  // a comma but not "0.8"; a SAT margin takes "8" but not "8,5". The NFC-e paper width refuses
  // "8,5" as well, with the message that lacks "INTEIRO".
  const ValorRecusado casos[] = {
      {"edtMrgSupNFCe", "0,8", ""},
      {"edtMrgSupNFCe", "0.8", "o Valor 0.8 não é um numero válido!"},
      {"edtMrgEsqNFCe", "x", "o Valor x não é um numero válido!"},
      {"edtBobinaNFCe", "8,5", "o Valor 8,5 não é um numero válido!"},
      {"edtMrgSupSat", "8", ""},
      {"edtMrgSupSat", "8,5", "o Valor 8,5 não é um numero INTEIRO válido!"},
      {"edtBobinaSat", "80mm", "o Valor 80mm não é um numero INTEIRO válido!"},
  };
  for (const ValorRecusado& caso : casos) {
    SCOPED_TRACE(std::string(caso.controle) + " = " + caso.texto.toStdString());
    // Each case starts without a file, so its existence afterwards tells whether this very save
    // wrote one.
    std::filesystem::remove(pasta_ / "bobinix.ini");
    dialogos_.mostrados.clear();
    TfrmMonitorSAT& janela = Abrir();
    janela.Restaurar1Click();
    // Kept as a reference because its address is compared with the focused widget below.
    auto& edicao = Achar<QLineEdit>(caso.controle);
    edicao.setText(caso.texto);
    janela.btnSalvar->click();
    if (caso.mensagem.isEmpty()) {
      EXPECT_EQ(TextosDasCaixas(), std::vector<QString>{"Configuração salva com sucesso!"});
      EXPECT_TRUE(IniExiste());
      // An accepted value ends its case here; the checks that follow apply to refusals only.
      continue;
    }
    EXPECT_EQ(TextosDasCaixas(), std::vector<QString>{caso.mensagem});
    EXPECT_FALSE(IniExiste()) << "nothing is written";
    // The window opens on tab 0, so finding tab 2 in front shows that the refusal brought up the
    // page with the wrong value.
    EXPECT_EQ(janela.Abas->currentIndex(), 2);
    // focusWidget names the window's focused child even while the window is not the active one, so
    // the check does not depend on the desktop activating it.
    EXPECT_EQ(janela.focusWidget(), &edicao);
  }
}

TEST_F(JanelaConfiguracao, ABlankReceiptPrinterPathIsRefusedWithTheValuesWritten) {
  // Each row names the check box, its path edit, the message expected and the key that stores the
  // box.
  const std::tuple<const char*, const char*, QString, std::string> casos[] = {
      {"CheckSatESCPOS", "edtSatESCPOS",
       "O campo do caminho da impressora do SAT ESCPOS deve ser informado!", "IN_SATESCPOS"},
      {"CheckNFCeESCPOS", "edtNFCeESCPOS",
       "O campo do caminho da impressora da NFCE ESCPOS deve ser informado!", "IN_NFCEESCPOS"},
  };
  for (const auto& [caixa, caminho, mensagem, chave] : casos) {
    SCOPED_TRACE(caixa);
    std::filesystem::remove(pasta_ / "bobinix.ini");
    dialogos_.mostrados.clear();
    TfrmMonitorSAT& janela = Abrir();
    janela.Restaurar1Click();
    // Removes whatever the start handed over, so an empty list afterwards speaks for the save
    // alone.
    aplicadas_.clear();
    // The box starts unchecked because the file was removed, so one click turns it on.
    Achar<QCheckBox>(caixa).click();
    // Blanks only: the path has to be refused as if the edit were empty.
    Achar<QLineEdit>(caminho).setText("   ");
    // A value from another tab, to show that the refused save wrote the other settings and not
    // just the box.
    Achar<QLineEdit>("edtImgFidelAlt").setText("33");
    janela.btnSalvar->click();

    EXPECT_EQ(TextosDasCaixas(), std::vector<QString>{mensagem});
    EXPECT_EQ(janela.Abas->currentIndex(), 2);
    EXPECT_EQ(janela.focusWidget(), &Achar<QLineEdit>(caminho));
    // Unlike a wrong number, a blank path is refused only after the file is written, so the box is
    // stored as on even though the message asks for its path.
    EXPECT_EQ(Gravado(chave), "1");
    EXPECT_EQ(Gravado("Altura_imagem_fidel"), "33");
    EXPECT_TRUE(aplicadas_.empty()) << "not applied";
  }
}

}  // namespace
}  // namespace bobinix::test
