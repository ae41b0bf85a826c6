/*
 * Runs the tool's nfce command as a separate process on sample documents and checks its exit
 * status, both output streams and the bytes it prints. Each run goes through executarCli, which
 * returns the captured streams as strings, so a later run in the same folder does not disturb an
 * earlier result. Without --port the receipt comes out on standard output, and with a FILE: port
 * it goes to that file, so the tests look for it in one place or the other. Receipts are compared
 * with golden bytes, with each other or by fragments, while most messages are compared whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/ExecucaoCli.h"
#include "platform/Files.h"
#include "support/Fixtures.h"
#include "support/FusoHorario.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

using test::Execucao;

// The quotes are for the command line. Tests that must find the path inside a message take
// fixturePath directly and add quotes where they need them.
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
    test::TempDir pasta;
    const std::string arquivo = (pasta / "danfe.prn").string();
    const Execucao execucao =
        test::executarCli(pasta, "nfce " + caso.argumentos + " --port \"FILE:" + arquivo + "\"");
    ASSERT_EQ(execucao.status, 0) << execucao.erros;
    // The receipt went to the file, so a single byte here would mean that something was also
    // printed on the terminal.
    EXPECT_EQ(execucao.saida, "");
    test::expectBytesMatchGolden(caso.golden, readFile(arquivo));
  }
}

TEST(NfceCommandTest, MistakesAreReportedInPortuguese) {
  test::TempDir pasta;
  const std::string venda = amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  // Kept without quotes, like modelo55 below, because the same path is used twice: quoted as an
  // argument and quoted again inside the expected message.
  const std::string evento =
      test::fixturePath("nfce/procEventoNFe-110111-cancelamento.xml").string();
  const std::string modelo55 = test::fixturePath("nfce/nfe-modelo-55.xml").string();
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
           Caso{"nfce \"" + modelo55 + "\"",
                "bobinix-cli: O arquivo \"" + modelo55 + "\" não é uma NFC-e (modelo 55)\n"},
       }) {
    const Execucao execucao = test::executarCli(pasta, caso.argumentos);
    EXPECT_NE(execucao.status, 0) << caso.argumentos;
    // The whole stream is compared, so the message must be the only thing on standard error; an
    // additional warning would fail the case. Standard output must stay empty as well: the mistake
    // is found before any part of the receipt is sent.
    EXPECT_EQ(execucao.erros, caso.mensagem) << caso.argumentos;
    EXPECT_EQ(execucao.saida, "") << caso.argumentos;
  }
  // Its cancellation prints as before.
  EXPECT_EQ(test::executarCli(pasta, "nfce \"" + modelo55 + "\" --cancel").status, 0);

  // Only the start of this message is fixed, up to the full stop after the path; whatever follows
  // it is left free.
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
  // No --port here, so the receipt lands in impressa.saida, where the checks below search it.
  const Execucao impressa =
      test::executarCli(pasta, "nfce " + semQR + " --csc-id 2 --csc SEGREDO --log \"" + log + "\"");
  ASSERT_EQ(impressa.status, 0) << impressa.erros;
  // Shows that the given identifier reached the QR address: --csc-id 2 appears padded to six
  // digits, 000002. Without this, the searches for the secret could pass on a receipt that never
  // used the CSC.
  EXPECT_NE(impressa.saida.find("cIdToken=000002"), std::string::npos);
  EXPECT_EQ(impressa.saida.find("SEGREDO"), std::string::npos);
  EXPECT_EQ(readFile(log).find("SEGREDO"), std::string::npos);

  // The same secret in a run that has to fail, since x is no number of columns: the error text
  // must not repeat the arguments it was given.
  const Execucao falha =
      test::executarCli(pasta, "nfce " + semQR + " --csc-id 2 --csc SEGREDO --columns x");
  EXPECT_NE(falha.status, 0);
  EXPECT_EQ(falha.erros.find("SEGREDO"), std::string::npos) << falha.erros;
}

// Every copy arrives, on a file opened for each send as on the terminal.
TEST(NfceCommandTest, EveryCopyArrivesWhateverThePort) {
  const std::string nota = amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  for (const bool arquivo : {true, false}) {
    SCOPED_TRACE(arquivo ? "FILE:" : "-");
    // Each call has its own folder, so the file port starts without a file and holds the bytes of
    // this run alone. The lambda returns a value, which is why it uses EXPECT: the fatal ASSERT
    // macros work only in functions returning void.
    const auto imprimir = [&](const std::string& copias) {
      test::TempDir pasta;
      const std::string destino = (pasta / "danfe.prn").string();
      const std::string porta = arquivo ? " --port \"FILE:" + destino + "\"" : "";
      const Execucao execucao =
          test::executarCli(pasta, "nfce " + nota + " --copies " + copias + porta);
      EXPECT_EQ(execucao.status, 0) << execucao.erros;
      return arquivo ? readFile(destino) : execucao.saida;
    };
    const std::string uma = imprimir("1");
    // Needed for the next check, because three empty outputs would also equal one empty output
    // repeated three times.
    EXPECT_NE(uma, "");
    // Copies must be identical and follow each other with nothing between them. A port that
    // emptied the file at each opening would leave just one copy and fail here.
    EXPECT_EQ(imprimir("3"), uma + uma + uma);
  }
}

// A QR built without a CSC prints as before, with a warning that says how
// to give one; its emission time keeps the document's offset, here -02:00,
// on a computer in UTC.
TEST(NfceCommandTest, AQRCodeBuiltWithoutCSCIsWarnedOf) {
  // Made before the tool runs, so that the child process inherits the zone. An offset taken from
  // the computer instead of the document would then show as something other than -02:00, whose
  // hexadecimal is 2d30323a3030.
  const test::FusoHorario utc("UTC");
  test::TempDir pasta;
  const std::string semQR = amostra("nfce/sem-qrcode-dhemi-0200.xml");
  const Execucao semCSC = test::executarCli(pasta, "nfce " + semQR);
  ASSERT_EQ(semCSC.status, 0) << semCSC.erros;
  // A warning and not an error: the status above is still 0 and the receipt is printed.
  EXPECT_EQ(semCSC.erros,
            "bobinix-cli: aviso: A NFC-e de chave 35151112345678000190650010000000421000000427 "
            "não traz o QR Code no XML e nenhum CSC foi informado: o QR Code impresso leva um CSC "
            "substituto, que nenhuma SEFAZ aceita. Informe o CSC com --csc-id e --csc (ou a "
            "variável de ambiente BOBINIX_CSC).\n");
  // "2015-11-13T11:08:02-02:00" in lower-case hexadecimal, as São Paulo reads it.
  EXPECT_NE(semCSC.saida.find("&dhEmi=323031352d31312d31335431313a30383a30322d30323a3030&"),
            std::string::npos);

  // The same document with a CSC must leave standard error empty, so the warning depends on the
  // CSC and not on the QR Code being absent from the XML.
  const Execucao comCSC = test::executarCli(pasta, "nfce " + semQR + " --csc-id 1 --csc LOJA");
  EXPECT_EQ(comCSC.status, 0);
  EXPECT_EQ(comCSC.erros, "");
}

}  // namespace
}  // namespace bobinix
