/*
 * Runs the tool's nfce command as a child process and checks the printed bytes, the error messages
 * and the secrecy of the CSC. Receipts go either to a file named by a FILE: port, which is then
 * compared with a golden, or to standard output when no port is given. Each run goes through
 * executarCli, which returns the status and both captured streams.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Files.h"
#include "cli/ExecucaoCli.h"
#include "support/Fixtures.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

using test::Execucao;

// Returns the path already in quotes for the shell; code that needs the bare path calls
// fixturePath itself.
std::string amostra(const std::string& relativo) {
  return "\"" + test::fixturePath(relativo).string() + "\"";
}

// The tool prints what the monitor's receipt route prints: the bytes of the
// golden cases made through the job's preparation.
TEST(NfceCommandTest, PrintsToAFilePortWhatTheMonitorPrints) {
  struct Caso {
    std::string argumentos;
    std::string golden;
  };
  for (const Caso& caso : {
           Caso{amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml"),
                "cases/nfce-hom-destcnpj-5pagamentos/expected.hex"},
           Caso{amostra("nfce/nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml") +
                    " --cancel",
                "cases/nfce-cancelamento-retevento/expected.hex"},
       }) {
    // A new folder for each case, so a run that wrote nothing can't be compared using the previous
    // case's danfe.prn.
    test::TempDir pasta;
    const std::string arquivo = (pasta / "danfe.prn").string();
    const Execucao execucao =
        test::executarCli(pasta, "nfce " + caso.argumentos + " --port \"FILE:" + arquivo + "\"");
    ASSERT_EQ(execucao.status, 0) << execucao.erros;
    // With a file port the receipt bytes belong in the file, so standard output has to stay empty.
    EXPECT_EQ(execucao.saida, "");
    test::expectBytesMatchGolden(caso.golden, readFile(arquivo));
  }
}

TEST(NfceCommandTest, MistakesAreReportedInPortuguese) {
  test::TempDir pasta;
  const std::string venda = amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  // Kept without quotes because the expected message repeats the path. The file holds just a
  // cancellation event, so there is no invoice in it to print.
  const std::string evento = test::fixturePath("nfce/procEventoNFe-110111-cancelamento.xml");
  struct Caso {
    std::string argumentos;
    std::string mensagem;
  };
  for (const Caso& caso : {
           Caso{"nfce " + venda + " --summary --cancel",
                "bobinix-cli: Use --summary ou --cancel, não os dois\n"},
           Caso{"nfce " + venda + " --csc SEGREDO",
                "bobinix-cli: Informe também --csc-id, o identificador do CSC\n"},
           Caso{"nfce \"" + evento + "\"",
                "bobinix-cli: Nenhuma NFC-e encontrada no arquivo \"" + evento + "\"\n"},
           Caso{"nfce " + venda + " --model star",
                "bobinix-cli: Modelo desconhecido: star (use epson, bematech ou text)\n"},
       }) {
    const Execucao execucao = test::executarCli(pasta, caso.argumentos);
    EXPECT_NE(execucao.status, 0) << caso.argumentos;
    // The whole text is compared, line break included, so extra output on standard error fails the
    // case as well.
    EXPECT_EQ(execucao.erros, caso.mensagem) << caso.argumentos;
    EXPECT_EQ(execucao.saida, "") << caso.argumentos;
  }
  const Execucao semArquivo = test::executarCli(pasta, "nfce /nao/existe.xml");
  EXPECT_NE(semArquivo.status, 0);
  EXPECT_TRUE(semArquivo.erros.starts_with(
      "bobinix-cli: Não é possível abrir o arquivo \"/nao/existe.xml\"."))
      << semArquivo.erros;
}

// The QR is built with the CSC; the CSC itself goes nowhere: not to the
// printer, its log, or a message.
TEST(NfceCommandTest, TheCSCNeverShows) {
  test::TempDir pasta;
  const std::string semQR = amostra("nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  const std::string log = (pasta / "driver.log").string();
  const Execucao impressa =
      test::executarCli(pasta, "nfce " + semQR + " --csc-id 2 --csc SEGREDO --log \"" + log + "\"");
  ASSERT_EQ(impressa.status, 0) << impressa.erros;
  // Finding the padded identifier, 2 as 000002, proves that the QR was built with the given CSC.
  // Without that, the searches for SEGREDO would also pass on a receipt with no QR at all.
  EXPECT_NE(impressa.saida.find("cIdToken=000002"), std::string::npos);
  EXPECT_EQ(impressa.saida.find("SEGREDO"), std::string::npos);
  EXPECT_EQ(readFile(log).find("SEGREDO"), std::string::npos);

  // The number of columns is invalid, so this run fails with the CSC on its command line; the
  // message must not repeat it.
  const Execucao falha =
      test::executarCli(pasta, "nfce " + semQR + " --csc-id 2 --csc SEGREDO --columns x");
  EXPECT_NE(falha.status, 0);
  EXPECT_EQ(falha.erros.find("SEGREDO"), std::string::npos) << falha.erros;
}

}  // namespace
}  // namespace bobinix
