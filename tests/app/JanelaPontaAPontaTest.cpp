// The window as a store runs it, off screen: a CF-e dropped into its folder
// prints on the receipt printer its controls name, without saving them; a
// job that fails shows the error box and pauses its kind until the
// activation button is pressed twice.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "JanelaTeste.h"
#include "ProcessoMonitor.h"
#include "platform/Files.h"

namespace bobinix::test {
namespace {

namespace fs = std::filesystem;
using app::Dialogos;

constexpr const char* kVenda = "sat/cfe-0.07-prod-desconto-item-debito.xml";
const std::string kChave(44, '3');

class JanelaPontaAPonta : public JanelaTeste {
 protected:
  // Written beside and moved in, its time a little in the past, so that the
  // first pass takes it.
  void Soltar(const std::string& nome, const std::string& bytes) const {
    const fs::path novo = saida_.write(nome, bytes);
    fs::last_write_time(novo, fs::file_time_type::clock::now() - std::chrono::seconds(5));
    fs::rename(novo, pasta_ / nome);
  }
  bool Existe(const std::string& nome) const { return fs::exists(pasta_ / nome); }
  std::string Impresso() const {
    return fs::exists(saida_ / "cfe.prn") ? readFile(ansiPath(saida_ / "cfe.prn")) : "";
  }

  TempDir saida_;
};

TEST_F(JanelaPontaAPonta, ACFeFollowsTheControlsAndAFailedJobPausesItsKind) {
  const std::string esperado = ImpressoPelaLinhaDeComando("cfe " + fixturePath(kVenda).string(),
                                                          saida_ / "linha-de-comando.prn");
  app::TfrmMonitorSAT& janela = Abrir();
  // Set in the window, not saved: the jobs read the controls.
  Achar<QCheckBox>("CheckSatESCPOS").setChecked(true);
  Achar<QComboBox>("cbMarcaSat").setCurrentIndex(0);
  Achar<QLineEdit>("edtSatESCPOS")
      .setText(QString::fromStdString("FILE:" + (saida_ / "cfe.prn").string()));

  Soltar(kChave + "-sat.xml", readFixture(kVenda));
  ASSERT_TRUE(ProcessarAte([&] { return !Existe(kChave + "-sat.xml"); }));
  EXPECT_EQ(Impresso(), esperado);
  EXPECT_TRUE(janela.Bandeja().Dica().contains(
      QString::fromStdString("Último impresso: " + kChave + "-sat.xml às ")))
      << janela.Bandeja().Dica().toStdString();
  EXPECT_TRUE(dialogos_.mostrados.empty());
  EXPECT_FALSE(IniExiste());

  // A file that is no XML: the error box, the file kept, XML polling paused,
  // text polling going on.
  Soltar("b-sat.xml", "isto nao e XML");
  ASSERT_TRUE(ProcessarAte([&] { return !dialogos_.Caixas().empty(); }));
  const DialogoMostrado caixa = dialogos_.Caixas()[0];
  EXPECT_EQ(caixa.icone, Dialogos::Icone::Erro);
  EXPECT_EQ(caixa.titulo, "Bobinix");
  EXPECT_FALSE(caixa.texto.isEmpty());
  EXPECT_TRUE(Existe("b-sat.xml"));
  EXPECT_FALSE(janela.Monitor().TimerSAT().Enabled());
  EXPECT_TRUE(janela.Monitor().timerAtivo().Enabled());
  EXPECT_TRUE(janela.Bandeja().Dica().contains("Leitura dos XML parada: " + caixa.texto))
      << janela.Bandeja().Dica().toStdString();
  Soltar("bobinix.txt", "");
  EXPECT_TRUE(ProcessarAte([&] { return !Existe("bobinix.txt"); })) << "text jobs go on";

  // Off and on again: the sale that lists before the bad file prints.
  fs::remove(saida_ / "cfe.prn");
  Soltar(kChave + "-sat.xml", readFixture(kVenda));
  dialogos_.respostas = {true};
  janela.btnAtivarDesativar->click();
  janela.btnAtivarDesativar->click();
  EXPECT_FALSE(janela.Bandeja().Dica().contains("parada"));
  ASSERT_TRUE(ProcessarAte([&] { return !Existe(kChave + "-sat.xml"); }));
  EXPECT_EQ(Impresso(), esperado);
  EXPECT_TRUE(Existe("b-sat.xml"));
}

}  // namespace
}  // namespace bobinix::test
