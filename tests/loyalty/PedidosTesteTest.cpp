// The test buttons' requests: the questions in their order, the requests as
// the fixtures hold them, and the file they replace.

#include "loyalty/PedidosTeste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "base/Ansi.h"
#include "platform/Files.h"
#include "support/Fixtures.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

using ::testing::ElementsAre;

// Answers in order, and the questions asked, as the window's dialogs would.
class Respostas {
 public:
  // Holds one answer for each question the test expects. One question too many makes at(0) throw
  // std::out_of_range; one too few shows just in the list of questions asked.
  explicit Respostas(std::deque<bool> respostas) : respostas_(std::move(respostas)) {}
  Pergunta pergunta() {
    // The callback points back to this object, so the object must outlive it. The question is
    // stored before its answer is fetched, and as UTF-8, to compare with the literals below.
    return [this](const std::string& texto) {
      perguntas.push_back(ansiToUtf8(texto));
      const bool sim = respostas_.at(0);
      respostas_.pop_front();
      return sim;
    };
  }
  std::vector<std::string> perguntas;

 private:
  std::deque<bool> respostas_;
};

constexpr const char* kReimpressao = "Deseja simular reimpressão?";
constexpr const char* kImpressora = "Deseja escolher a impressora?";

TEST(PedidosTeste, CouponAsksItsThreeQuestionsAndWritesTheRequest) {
  Respostas modelo1({false, false, true});
  // The builder returns the request without its last line break, which the fixture has.
  // RelatorioFidelidadeTest drops requests of these same names into the watched folder.
  test::expectMatchesGolden("loyalty/TesteCupom.txt",
                            PedidoTesteCupom(modelo1.pergunta(), Configuracao{}) + "\r\n");
  EXPECT_THAT(modelo1.perguntas,
              ElementsAre(kReimpressao, kImpressora, "Deseja imprimir o modelo 1?"));

  // The logo size of the settings goes along, though no one reads it.
  Configuracao configuracao;
  configuracao.edtImgFidelAlt = "60";
  configuracao.edtImgFidelComp = "300";
  // Yes to reprint, yes to choosing the printer, no to model 1, which means model 2.
  Respostas modelo2({true, true, false});
  test::expectMatchesGolden("loyalty/TesteCupom-reimpressao-impressora-modelo2.txt",
                            PedidoTesteCupom(modelo2.pergunta(), configuracao) + "\r\n");
}

TEST(PedidosTeste, RedemptionAsksTwoQuestions) {
  Respostas normal({false, false});
  test::expectMatchesGolden("loyalty/TesteResgate.txt",
                            PedidoTesteResgate(normal.pergunta()) + "\r\n");
  EXPECT_THAT(normal.perguntas, ElementsAre(kReimpressao, kImpressora));
  // The printer question still comes after a yes to the reprint, so two answers are needed here
  // too.
  Respostas reimpressao({true, false});
  test::expectMatchesGolden("loyalty/TesteResgate-reimpressao.txt",
                            PedidoTesteResgate(reimpressao.pergunta()) + "\r\n");
}

TEST(PedidosTeste, BenefitAsksOnlyForThePrinterAndIsValidToday) {
  Respostas respostas({false});
  // The date is passed in, so the validity in the request matches the fixture on whatever day the
  // test runs.
  test::expectMatchesGolden(
      "loyalty/TesteBeneficio.txt",
      PedidoTesteBeneficio(respostas.pergunta(), encodeDate(2024, 8, 9)) + "\r\n");
  EXPECT_THAT(respostas.perguntas, ElementsAre(kImpressora));
}

TEST(PedidosTeste, TheButtonReplacesTheRequestFile) {
  test::TempDir pasta;
  // The old file is longer than the new request, so a write that did not truncate would leave a
  // tail of dots and fail the comparison.
  pasta.write("RELATORIO.TXT",
              "um pedido anterior, mais longo que o novo" + std::string(2000, '.'));
  Respostas respostas({false, false});
  TestarResgate(PastaTrabalhos(pasta.path()), respostas.pergunta());
  // The first set of answers has been used up by the button, so the expected text needs its own.
  Respostas mesmas({false, false});
  EXPECT_EQ(readFile(ansiPath(pasta / "RELATORIO.TXT")),
            PedidoTesteResgate(mesmas.pergunta()) + "\r\n");
}

}  // namespace
}  // namespace bobinix
