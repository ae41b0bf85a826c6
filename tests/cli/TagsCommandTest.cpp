/*
 * Runs bobinix-cli in a temporary folder and checks the exit status, standard output and error
 * text that executarCli returns in an Execucao. The first two tests follow a tagged text through
 * to printer bytes, once into a file port and once from standard input to standard output. The
 * last one gives faulty arguments and compares the messages. Texts and bytes are mostly compared
 * whole, so a change of wording or one extra control byte fails.
 */
#include <gtest/gtest.h>

#include "ExecucaoCli.h"
#include "platform/Files.h"
#include "support/Fixtures.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

using test::Execucao;
using test::executarCli;

TEST(TagsCommandTest, ReceiptToAFilePortGivesTheEpsonBytes) {
  test::TempDir pasta;
  const std::string porta = "FILE:" + (pasta / "cupom.prn").string();
  const Execucao execucao =
      executarCli(pasta, "tags \"" + test::fixturePath("posprinter/Recibo.tags").string() +
                             "\" --port " + porta);
  ASSERT_EQ(execucao.status, 0) << execucao.erros;
  // With a file port the receipt goes to the file alone; nothing may leak to standard output.
  EXPECT_EQ(execucao.saida, "");
  test::expectBytesMatchGolden("posprinter/Recibo.epson.hex",
                               readFile((pasta / "cupom.prn").string()));
}

// The expected literal is cut after \x45 because a hex escape takes every hex digit that follows,
// and the C, a and f of "Caf" are all hex digits.
TEST(TagsCommandTest, StandardInputInWindows1252ToStandardOutput) {
  test::TempDir pasta;
  pasta.write("entrada.txt", "<n>Caf\xE9</n>");  // é in Windows-1252: not UTF-8
  // The "-" names standard input, which is fed from the file in the last argument.
  const Execucao execucao =
      executarCli(pasta, "tags - --model bematech --copies 2 --code-page pc860",
                  (pasta / "entrada.txt").string());
  ASSERT_EQ(execucao.status, 0) << execucao.erros;
  // GS F9 20 0, ESC 2, ESC t 4 (code page 860) once; é is 82 in 860.
  const std::string copia =
      "\x1B\x45"
      "Caf\x82"
      "\x1B\x46";
  // The length 9 is given because the setup bytes hold a zero, where a plain C string would end.
  // The text follows twice, for --copies 2.
  EXPECT_EQ(execucao.saida, std::string("\x1D\xF9\x20\x00\x1B\x32\x1B\x74\x04", 9) + copia + copia);
}

TEST(TagsCommandTest, MistakesAreReportedInPortuguese) {
  test::TempDir pasta;
  struct Caso {
    std::string argumentos;
    std::string mensagem;
  };
  // The cases with a wrong option name no input file, so the option has to be what gets reported.
  // The empty port comes with a file that exists, for the same reason.
  for (const Caso& caso : {
           Caso{"tags --columns abc", "bobinix-cli: 'abc' não é um valor inteiro válido\n"},
           Caso{"tags --model star",
                "bobinix-cli: Modelo desconhecido: star (use epson, bematech ou text)\n"},
           Caso{"tags --code-page pc999",
                "bobinix-cli: Página de código desconhecida: pc999 (use pc437, pc850, pc852, "
                "pc860, pc1252, utf8 ou none)\n"},
           Caso{"tags \"" + test::fixturePath("posprinter/Recibo.tags").string() + "\" --port \"\"",
                "bobinix-cli: Porta não definida\n"},
           Caso{"tags --bogus", "bobinix-cli: Argumento não esperado: --bogus\n"},
           Caso{"",
                "bobinix-cli: Informe um comando: tags, cfe, nfce, fidelidade, texto, dump, "
                "preview, "
                "status. Use "
                "--help para ver as "
                "opções.\n"},
       }) {
    const Execucao execucao = executarCli(pasta, caso.argumentos);
    EXPECT_NE(execucao.status, 0) << caso.argumentos;
    EXPECT_EQ(execucao.erros, caso.mensagem) << caso.argumentos;
  }
  const Execucao semArquivo = executarCli(pasta, "tags /nao/existe.txt");
  EXPECT_NE(semArquivo.status, 0);
  // rfind from position 0 can only match at the start, so what follows the quoted path is left
  // free.
  EXPECT_EQ(
      semArquivo.erros.rfind("bobinix-cli: Não é possível abrir o arquivo \"/nao/existe.txt\".", 0),
      0u)
      << semArquivo.erros;
}

}  // namespace
}  // namespace bobinix
