// The window's life: hidden in the tray from the start, restored and hidden
// again, the activation button, the closing questions, one monitor per
// folder and the start-up entry.

#include <signal.h>

#include <QAction>
#include <QPushButton>
#include <fstream>

#include "JanelaTeste.h"
#include "ProcessoMonitor.h"
#include "app/ProgramaJanela.h"
#include "platform/Autostart.h"
#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix::test {
namespace {

using app::Dialogos;
using app::TfrmMonitorSAT;
using Tipo = DialogoMostrado::Tipo;

// Compared character for character with the text the window passes to Perguntar, so the \r line
// breaks count, and so does the space before the second one. A change of wording in the window
// fails the tests until the same change is made here.
const QString kPerguntaDesativar =
    "Deseja Desativar o Bobinix?\rPara o perfeito funcionamento de Impressão de Extrato \r"
    "é necessario que o Bobinix esteja Ativo!";
// Expected for both ways of ending the program, the close box and the tray's Encerrar.
const QString kPerguntaFechar =
    "Deseja Fechar o Bobinix?\rPara o perfeito funcionamento de Extrato SAT\r"
    "é necessario que o Bobinix esteja Ativo!";

// The helpers read the open window through janela_, so a test calls Abrir() before it uses them.
class JanelaCicloDeVida : public JanelaTeste {
 protected:
  // XML jobs and text jobs are polled by separate timers, and a failed job can stop one without
  // the other, so the tests check both.
  bool Polling() { return janela_->Monitor().TimerSAT().Enabled(); }
  bool PollingDeTexto() { return janela_->Monitor().timerAtivo().Enabled(); }
  // The last question asked.
  DialogoMostrado Pergunta() const {
    // Searched from the newest record back, because mostrados mixes questions with boxes and
    // pickers: after a No and then a Yes, the second question is the one returned.
    for (auto it = dialogos_.mostrados.rbegin(); it != dialogos_.mostrados.rend(); ++it)
      if (it->tipo == Tipo::Pergunta) return *it;
    // ADD_FAILURE marks the test as failed without leaving the function, which an ASSERT could not
    // do here because a value is returned. The caller then compares against an empty record.
    ADD_FAILURE() << "nenhuma pergunta";
    return {};
  }
};

TEST_F(JanelaCicloDeVida, StartsHiddenWithTheTrayIconAndItsMenu) {
  TfrmMonitorSAT& janela = Abrir();
  EXPECT_FALSE(janela.isVisible());
  EXPECT_TRUE(janela.Bandeja().TrayIcon.isVisible());
  // The hint is the program's name on a first line with the state below it; later tests look for
  // words in that second part.
  EXPECT_TRUE(janela.Bandeja().Dica().startsWith("Bobinix\n"));
  EXPECT_TRUE(Polling());
  EXPECT_TRUE(PollingDeTexto());

  const QList<QAction*> itens = janela.Bandeja().PMTray.actions();
  // An ASSERT, since the loop below indexes four entries and a shorter menu would be read past its
  // end.
  ASSERT_EQ(itens.size(), 4);
  const std::pair<const char*, const char*> esperados[] = {
      {"Restaurar1", "Restaurar"}, {"Ocultar1", "Ocultar"}, {"N1", ""}, {"Encerrar1", "Encerrar"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(itens[i]->objectName(), esperados[i].first);
    EXPECT_EQ(itens[i]->text(), esperados[i].second);
  }
  // An empty text alone would also fit an action without a caption; only isSeparator tells that N1
  // is the dividing line.
  EXPECT_TRUE(itens[2]->isSeparator());
  EXPECT_TRUE(dialogos_.mostrados.empty());
}

TEST_F(JanelaCicloDeVida, RestoredFromTheTrayAndHiddenAgainOrWhenMinimised) {
  TfrmMonitorSAT& janela = Abrir();
  janela.Bandeja().Restaurar1->trigger();
  EXPECT_TRUE(janela.isVisible());
  janela.Bandeja().Ocultar1->trigger();
  EXPECT_FALSE(janela.isVisible());

  // activated is a signal of QSystemTrayIcon, emitted here by the test in place of a real double
  // click.
  janela.Bandeja().TrayIcon.activated(QSystemTrayIcon::DoubleClick);
  EXPECT_TRUE(janela.isVisible());
  janela.showMinimized();
  // Qt still counts a minimised window as visible, so isVisible turning false shows that the
  // window hid itself. That follows from the state change, hence the wait while events run.
  EXPECT_TRUE(ProcessarAte([&] { return !janela.isVisible(); }));
  janela.Bandeja().Restaurar1->trigger();
  EXPECT_TRUE(janela.isVisible());
  // The window was hidden while minimised, so restoring has to clear that state too; showing it
  // alone would leave it minimised.
  EXPECT_FALSE(janela.isMinimized());
  EXPECT_TRUE(Polling()) << "polling goes on while the window is shown";
}

TEST_F(JanelaCicloDeVida, WithoutATrayHiddenIsMinimisedSoTheWindowStaysReachable) {
  TfrmMonitorSAT& janela = Abrir(false);
  EXPECT_TRUE(janela.isVisible());
  EXPECT_TRUE(janela.isMinimized());
  janela.Restaurar1Click();
  janela.showMinimized();
  // The condition never holds, so this simply runs events for 200 ms: time enough for a hiding
  // that follows the minimising to show up in the next check.
  ProcessarAte([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_TRUE(janela.isVisible());
}

TEST_F(JanelaCicloDeVida, TheActivationButtonAsksBeforeSwitchingPollingOff) {
  TfrmMonitorSAT& janela = Abrir();
  // Queued before the click, because the question is asked and answered inside click().
  dialogos_.respostas = {false};
  janela.btnAtivarDesativar->click();
  EXPECT_EQ(Pergunta().titulo, "Atenção");
  EXPECT_EQ(Pergunta().texto, kPerguntaDesativar);
  // The caption names what the next click will do, so it reads "Desativar" as long as polling is
  // on.
  EXPECT_EQ(janela.btnAtivarDesativar->text(), "Desativar");
  EXPECT_TRUE(Polling());
  EXPECT_TRUE(PollingDeTexto());

  dialogos_.respostas = {true};
  janela.btnAtivarDesativar->click();
  EXPECT_EQ(janela.btnAtivarDesativar->text(), "Ativar");
  EXPECT_FALSE(Polling());
  EXPECT_FALSE(PollingDeTexto());
  EXPECT_TRUE(janela.Bandeja().Dica().contains("Desativado"));

  // The single answer was used up by the previous click, so a question asked now would also find
  // none prepared.
  const size_t perguntas = dialogos_.mostrados.size();
  janela.btnAtivarDesativar->click();
  EXPECT_EQ(dialogos_.mostrados.size(), perguntas) << "switching on asks nothing";
  EXPECT_EQ(janela.btnAtivarDesativar->text(), "Desativar");
  EXPECT_TRUE(Polling());
  EXPECT_TRUE(PollingDeTexto());
  // The comparison respects case: "Desativado" does not contain "Ativo" with a capital A, so the
  // switched-off hint could not pass here.
  EXPECT_TRUE(janela.Bandeja().Dica().contains("Ativo"));
}

TEST_F(JanelaCicloDeVida, TheProgramEndsOnlyAfterAYesToItsClosingQuestion) {
  for (const bool pelaBandeja : {false, true}) {
    for (const bool resposta : {false, true}) {
      SCOPED_TRACE(std::string(pelaBandeja ? "Encerrar" : "close box") +
                   (resposta ? ", Yes" : ", No"));
      // Four rounds share one fixture, so the count of endings starts again from zero in each.
      encerramentos_ = 0;
      TfrmMonitorSAT& janela = Abrir();
      janela.Restaurar1Click();
      dialogos_.respostas = {resposta};
      if (pelaBandeja) {
        janela.Bandeja().Encerrar1->trigger();
      } else {
        // QWidget::close returns whether the close was accepted: a No must make it false, a Yes
        // true.
        EXPECT_EQ(janela.close(), resposta);
      }
      EXPECT_EQ(Pergunta().titulo, "Atenção");
      EXPECT_EQ(Pergunta().texto, kPerguntaFechar);
      // An exact count, so a Yes that ended the program twice would fail as well.
      EXPECT_EQ(encerramentos_, resposta ? 1 : 0);
      if (!resposta) {
        EXPECT_TRUE(janela.isVisible());
      }
    }
  }
}

TEST_F(JanelaCicloDeVida, ASecondMonitorOfTheFolderIsRefusedWhileTheFirstRuns) {
  for (const auto modo : {ProcessoMonitor::Modo::SemTela, ProcessoMonitor::Modo::ComJanela}) {
    SCOPED_TRACE(modo == ProcessoMonitor::Modo::SemTela ? "headless" : "window");
    const std::filesystem::path entrada = platform::startupEntryPath("Bobinix");
    // The window round takes this entry as the sign that the first monitor is running; one left by
    // the round before would end the wait too early.
    std::filesystem::remove(entrada);
    dialogos_.mostrados.clear();
    const TempDir saida;
    ProcessoMonitor primeiro(pasta_.path(), saida / "stderr", modo);
    // The headless one says so in its log, the window makes its start-up
    // entry: both after taking the folder's lock.
    ASSERT_TRUE(Esperar([&] {
      return modo == ProcessoMonitor::Modo::SemTela
                 ? primeiro.Erros().find("monitorando a pasta") != std::string::npos
                 : std::filesystem::exists(entrada);
    }));

    EXPECT_EQ(app::IniciarJanela(pasta_.path(), dialogos_, [] {}), nullptr);
    ASSERT_EQ(dialogos_.Caixas().size(), 1u);
    EXPECT_EQ(dialogos_.Caixas()[0].icone, Dialogos::Icone::Informacao);
    EXPECT_EQ(dialogos_.Caixas()[0].titulo, "ATENÇÃO !!");
    EXPECT_EQ(dialogos_.Caixas()[0].texto, "O programa Bobinix já está em execução");
    // A wait of zero seconds only looks: -1 stands for a process that has not ended.
    EXPECT_EQ(primeiro.Aguardar(std::chrono::seconds(0)), -1) << "the first goes on";
    // SIGKILL gives the process no chance to tidy up, so the start below shows that the folder's
    // lock does not outlive its owner.
    primeiro.Sinal(SIGKILL);
    primeiro.Aguardar(std::chrono::seconds(10));
    // Held only until the end of the round, so that the next round's process finds the folder
    // free.
    const auto sessao = app::IniciarJanela(pasta_.path(), dialogos_, [] {});
    EXPECT_NE(sessao, nullptr) << "the folder is free again";
  }
}

TEST_F(JanelaCicloDeVida, TheStartUpEntryIsMadeOnceAndAnOlderOneRemoved) {
  const std::filesystem::path pasta = configuracaoXdg_ / "autostart";
  std::filesystem::create_directories(pasta);
  // The older entry's name differs from the current one only in its capital B, so the two can
  // stand side by side only where file names are case-sensitive.
  std::ofstream(pasta / "bobinix.desktop") << "[Desktop Entry]\nExec=bobinix\n";
  Abrir();
  const std::string entrada = readFile(ansiPath(pasta / "Bobinix.desktop"));
  // The program, the option and the folder are each quoted, so a path with spaces stays one
  // argument: Exec="/a b/prog" "--pasta" "/c d". The program expected is the running test's own
  // executable.
  EXPECT_NE(entrada.find("Exec=\"" + nativePath(platform::executablePath()).string() +
                         "\" \"--pasta\" \"" + pasta_.path().string() + "\"\n"),
            std::string::npos)
      << entrada;
  EXPECT_FALSE(std::filesystem::exists(pasta / "bobinix.desktop"));

  // Later starts change nothing, even when the older one came back.
  std::ofstream(pasta / "Bobinix.desktop") << "mudado pelo usuario";
  // With the current entry in place, a start touches neither file: the user's edit survives and
  // the older name is not cleaned up again.
  std::ofstream(pasta / "bobinix.desktop") << "de novo";
  Abrir();
  EXPECT_EQ(readFile(ansiPath(pasta / "Bobinix.desktop")), "mudado pelo usuario");
  EXPECT_TRUE(std::filesystem::exists(pasta / "bobinix.desktop"));
  EXPECT_TRUE(dialogos_.mostrados.empty());
}

TEST_F(JanelaCicloDeVida, AStartUpEntryThatCannotBeMadeIsToldAndTheProgramGoesOn) {
  // The autostart folder's place is taken by a file.
  std::ofstream(configuracaoXdg_ / "autostart") << "";
  // A value that differs from the unchecked default, so the last check can tell that the settings
  // were read in spite of the failure.
  Configurar("IN_SATESCPOS=1\r\n");
  TfrmMonitorSAT& janela = Abrir();
  ASSERT_EQ(dialogos_.Caixas().size(), 1u);
  EXPECT_EQ(dialogos_.Caixas()[0].titulo, "Bobinix");
  EXPECT_TRUE(dialogos_.Caixas()[0].texto.contains("autostart"));
  EXPECT_FALSE(janela.isVisible());
  EXPECT_TRUE(janela.ConfiguracaoAtual().CheckSatESCPOS) << "the settings were read";
}

}  // namespace
}  // namespace bobinix::test
