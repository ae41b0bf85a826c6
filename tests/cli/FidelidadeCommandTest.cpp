// bobinix-cli fidelidade: a request printed to PDF or PNG as the monitor
// prints it; a request that fails its checks says why on standard error.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "ExecucaoCli.h"
#include "platform/Files.h"
#include "report/ReportTesting.h"
#include "support/Fixtures.h"
#include "support/ProgramasComQt.h"

namespace bobinix {
namespace {

using test::Execucao;
using test::executarCli;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FidelidadeCommandTest : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test, so what it arranges is in place before any test
  // starts the tool or a PDF or barcode reader.
  static void SetUpTestSuite() { test::IgnorarMemoriaDoFontconfigNosProgramas(); }
};

// Gives only the start of a command line: the subcommand and the quoted request path, as in
// fidelidade "<fixtures>/loyalty/TesteCupom.txt". Callers append their options with a leading
// space of their own.
std::string pedido(const std::string& nome) {
  return "fidelidade \"" + test::fixturePath("loyalty/" + nome).string() + "\"";
}

TEST_F(FidelidadeCommandTest, EachDocumentToPdfWithItsTexts) {
  struct Caso {
    const char* fixture;
    std::vector<std::string> trechos;
  };
  for (const Caso& caso : {
           Caso{"TesteCupom.txt", {"CAMPANHA DO DIA DOS PAIS", "98765", "00987657"}},
           Caso{"TesteResgate.txt", {"TESTE DE PRODUTO DE RESGATE 04", "400", "Total:", "460"}},
           Caso{"TesteBeneficio.txt", {"EMPRESA DE TESTE", "GUIA DE TESTE", "09876549"}},
       }) {
    // A new folder for each case: the checks below for an absent log folder and answer file must
    // see only what this run left.
    test::TempDir pasta;
    const Execucao execucao = executarCli(
        pasta, pedido(caso.fixture) + " --pdf \"" + (pasta / "saida.pdf").string() + "\"");
    // Fatal on purpose, since the text checks below need the PDF; the tool's own message is shown
    // with the failure.
    ASSERT_EQ(execucao.status, 0) << execucao.erros;
    // The final dash sends the extracted text to standard output, where runCommand picks it up.
    // Each expected piece is then searched for by itself, so neither their order nor the spacing
    // between them is checked.
    const report::test::CommandResult texto =
        report::test::runCommand("pdftotext -layout '" + (pasta / "saida.pdf").string() + "' -");
    for (const std::string& trecho : caso.trechos) EXPECT_THAT(texto.output, HasSubstr(trecho));
    // The command line keeps no log and answers no one.
    EXPECT_FALSE(std::filesystem::exists(pasta / "LOGs"));
    EXPECT_FALSE(std::filesystem::exists(pasta / "RETORNOECF.TXT"));
  }
}

TEST_F(FidelidadeCommandTest, APngHoldsTheBarcode) {
  test::TempDir pasta;
  const std::string png = (pasta / "vale.png").string();
  const Execucao execucao =
      executarCli(pasta, pedido("TesteBeneficio.txt") + " --png \"" + png + "\"");
  ASSERT_EQ(execucao.status, 0) << execucao.erros;
  // I2/5 is zbar's name for Interleaved 2 of 5, a code that holds digits in pairs, so the leading
  // zero of 09876549 counts. ElementsAre accepts exactly one non-empty line: a second symbol in
  // the picture fails the test just as a missing one does.
  EXPECT_THAT(report::test::nonEmptyLines(
                  report::test::runCommand("zbarimg --quiet '" + png + "' 2>/dev/null").output),
              ElementsAre("I2/5:09876549"));
}

TEST_F(FidelidadeCommandTest, MistakesGoToStandardErrorWithoutOutput) {
  struct Caso {
    std::string argumentos;
    int status;
    std::string mensagem;
  };
  // Every case gets --pdf appended when it runs. So the case with --png b.png asks for two outputs
  // at once, and the bare "fidelidade" has an option but no request. Only that last one, a missing
  // argument, ends with status 2; a request or a choice that is refused ends with 1.
  for (const Caso& caso : {
           Caso{pedido("recusados/CupomSemNumero.txt"), 1,
                "bobinix-cli: Pedido recusado: ERRO=Numero do Cupom não informado\n"},
           Caso{pedido("recusados/BeneficioSemGuia.txt"), 1,
                "bobinix-cli: Pedido recusado: erro=Nome do guia nao informado\n"},
           Caso{pedido("TipoDesconhecido.txt"), 1,
                "bobinix-cli: TP_RELATORIO=XYZ não é um documento de fidelidade (CUPOMCGP, "
                "RESGATECGP ou BENEFICIOCGS): nada foi impresso\n"},
           Caso{pedido("BeneficioComLetraNoNumero.txt"), 1,
                "bobinix-cli: 'A' não é um valor inteiro válido\n"},
           Caso{pedido("TesteCupom.txt") + " --png b.png", 1,
                "bobinix-cli: Escolha uma só saída: --pdf, --png ou --printer\n"},
           Caso{"fidelidade", 2, "bobinix-cli: Falta informar PEDIDO\n"},
       }) {
    test::TempDir pasta;
    const Execucao execucao =
        executarCli(pasta, caso.argumentos + " --pdf \"" + (pasta / "saida.pdf").string() + "\"");
    EXPECT_EQ(execucao.status, caso.status) << caso.argumentos;
    EXPECT_THAT(execucao.erros, HasSubstr(caso.mensagem)) << caso.argumentos;
    // The refusal has to come before the output file is created, so not even an empty PDF may be
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(pasta / "saida.pdf")) << caso.argumentos;
  }
}

TEST_F(FidelidadeCommandTest, TheProgramStartsWithoutQt) {
  // What the dynamic loader loads at start, as ldd lists it.
  test::TempDir pasta;
  const std::string lista = (pasta / "bibliotecas").string();
  // With this variable set, the glibc loader lists the libraries the program needs and exits
  // without running it, so status 0 says nothing about the tool itself. A library opened later
  // with dlopen is not in the list.
  ASSERT_EQ(std::system(("LD_TRACE_LOADED_OBJECTS=1 \"" + std::string(BX_CLI_PATH) + "\" >\"" +
                         lista + "\"")
                            .c_str()),
            0);
  const std::string bibliotecas = readFile(lista);
  // Proves that the list was really written; on an empty file the check for Qt below would pass
  // without meaning anything.
  EXPECT_THAT(bibliotecas, HasSubstr("libc.so"));
  EXPECT_THAT(bibliotecas, ::testing::Not(HasSubstr("libQt6")));
}

// The page layouts live in a module beside the program: without it the other
// commands still print, and a loyalty request says what is missing.
TEST_F(FidelidadeCommandTest, WithoutTheReportsModuleOnlyTheReportsAreRefused) {
  test::TempDir pasta;
  const std::filesystem::path programa = pasta / "bobinix-cli";
  // The copy is alone in a new folder, so nothing that lies beside the built program lies beside
  // it.
  std::filesystem::copy_file(BX_CLI_PATH, programa);

  // Uses executarPrograma because executarCli runs the program at BX_CLI_PATH. The README is
  // merely text for standard input.
  const Execucao tags = test::executarPrograma(
      programa.string(), pasta, "tags --port \"FILE:" + (pasta / "saida.prn").string() + "\"",
      test::fixturePath("loyalty/README.md").string());
  EXPECT_EQ(tags.status, 0) << tags.erros;
  EXPECT_TRUE(std::filesystem::exists(pasta / "saida.prn"));

  const Execucao cupom = test::executarPrograma(
      programa.string(), pasta,
      pedido("TesteCupom.txt") + " --pdf \"" + (pasta / "cupom.pdf").string() + "\"");
  EXPECT_EQ(cupom.status, 1);
  EXPECT_THAT(cupom.erros, HasSubstr("bobinix-cli-relatorios.so"));
  EXPECT_FALSE(std::filesystem::exists(pasta / "cupom.pdf"));
}

}  // namespace
}  // namespace bobinix
