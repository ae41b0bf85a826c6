// The loyalty test buttons of the "Fidelidade" tab: their Yes/No questions
// in order, and the sample request each drops into the folder for the text
// pass to print.

#include <QPushButton>
#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "app/ProgramaJanela.h"
#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "format/DateTime.h"
#include "monitor/ArquivoConfiguracao.h"
#include "platform/Files.h"

namespace bobinix::test {
namespace {

const QString kReimpressao = QStringLiteral("Deseja simular reimpressão?");
const QString kImpressora = QStringLiteral("Deseja escolher a impressora?");
const QString kModelo1 = QStringLiteral("Deseja imprimir o modelo 1?");

using JanelaFidelidade = JanelaTeste;

TEST_F(JanelaFidelidade, EachTestButtonAsksItsQuestionsAndDropsItsRequest) {
  // The benefit is valid on the day of the click.
  std::string beneficio = readFixture("loyalty/TesteBeneficio.txt");
  beneficio.replace(beneficio.find("09/08/2024"), 10, FormataDataHoraBR(now(), "DD/MM/YYYY"));
  struct Caso {
    const char* botao;
    std::deque<bool> respostas;
    std::vector<QString> perguntas;
    std::string pedido;
  };
  const Caso casos[] = {
      {"Button1",
       {false, false, true},
       {kReimpressao, kImpressora, kModelo1},
       readFixture("loyalty/TesteCupom.txt")},
      {"Button2",
       {true, false},
       {kReimpressao, kImpressora},
       readFixture("loyalty/TesteResgate-reimpressao.txt")},
      {"btnBeneficio", {false}, {kImpressora}, beneficio},
  };
  Abrir();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.botao);
    dialogos_.mostrados.clear();
    dialogos_.respostas = caso.respostas;
    // Read before Qt's events run again: the text pass would take it.
    Achar<QPushButton>(caso.botao).click();

    std::vector<QString> perguntas;
    for (const DialogoMostrado& dialogo : dialogos_.mostrados) {
      EXPECT_EQ(dialogo.tipo, DialogoMostrado::Tipo::Pergunta) << dialogo.texto.toStdString();
      EXPECT_EQ(dialogo.titulo, QStringLiteral("Confirmação"));
      perguntas.push_back(dialogo.texto);
    }
    EXPECT_EQ(perguntas, caso.perguntas);
    EXPECT_TRUE(dialogos_.respostas.empty());
    EXPECT_EQ(readFile(ansiPath(pasta_ / "RELATORIO.TXT")), caso.pedido);
  }
}

TEST_F(JanelaFidelidade, ARequestThatCannotBeWrittenGoesToTheErrorBox) {
  Abrir();
  // A folder where the request file should be: the write fails.
  std::filesystem::create_directory(pasta_ / "RELATORIO.TXT");
  dialogos_.respostas = {false};
  Achar<QPushButton>("btnBeneficio").click();
  ASSERT_EQ(dialogos_.Caixas().size(), 1u);
  EXPECT_EQ(dialogos_.Caixas()[0].icone, app::Dialogos::Icone::Erro);
}

// The program's own window: a loyalty request that fails to print is shown
// in a box, one that fails its checks only in the loyalty log; either way
// RELATORIO.TMP stays unanswered and the text pass goes on.
TEST_F(JanelaFidelidade, AFailedRequestIsShownARefusedOneOnlyLogged) {
  // The program reads the settings file named after its executable.
  const std::filesystem::path ini = CaminhoConfiguracao(ansiPath(pasta_ / ""));
  pasta_.write(ini.filename().string(), "[Extrato]\r\nImpressora=Balcao\r\n");
  const auto sessao = app::IniciarJanela(pasta_.path(), dialogos_, [] {});
  ASSERT_NE(sessao, nullptr);
  const auto soltar = [this](const std::string& fixture) {
    const std::filesystem::path pedido = pasta_.write("RELATORIO.TXT", readFixture(fixture));
    std::filesystem::last_write_time(
        pedido, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(5));
    return ProcessarAte([this] { return !std::filesystem::exists(pasta_ / "RELATORIO.TXT"); });
  };

  ASSERT_TRUE(soltar("loyalty/BeneficioComLetraNoNumero.txt"));
  ASSERT_TRUE(ProcessarAte([this] { return !dialogos_.Caixas().empty(); }));
  EXPECT_EQ(dialogos_.Caixas()[0].texto,
            "Erro ao tentar exibir a tela!\r\nErro:'A' não é um valor inteiro válido");

  // Taken a second later: the text pass was not paused.
  ASSERT_TRUE(soltar("loyalty/recusados/CupomSemCliente.txt"));
  EXPECT_EQ(dialogos_.Caixas().size(), 1u);
  EXPECT_EQ(readFile(ansiPath(pasta_ / "RELATORIO.TMP")),
            readFixture("loyalty/recusados/CupomSemCliente.txt"));
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "RETORNOECF.TXT"));
  EXPECT_NE(
      readFile(ansiPath(pasta_ / "LOGs" / (FormataDataHoraBR(now(), "YYYYMMDD") + "_Log.txt")))
          .find("ERRO=Cliente n\xE3o informado"),
      std::string::npos);
}

}  // namespace
}  // namespace bobinix::test
