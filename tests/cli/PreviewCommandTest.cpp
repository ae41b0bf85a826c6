// bobinix-cli preview and status, run as a user would: receipt bytes to a
// picture and text, the virtual network printer receiving a CF-e printed by
// the tool over TCP, and the status of each state the virtual printer plays.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "cli/ExecucaoCli.h"
#include "platform/Files.h"
#include "support/BackgroundProcess.h"
#include "support/Fixtures.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;

// Paths go into a command line read by the shell, where a space would otherwise split them.
std::string Quoted(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

// The background process opens its log a moment after it starts.
std::string ReadIfThere(const fs::path& path) {
  return fs::exists(path) ? readFile(path.string()) : std::string();
}

// Tries up to 100 times with 50 ms between tries, so it gives up after about five seconds plus the
// time the condition takes. A condition that came true in the loop is evaluated once more for the
// return value, so it must be repeatable and stay true.
bool Eventually(const std::function<bool()>& condicao) {
  for (int i = 0; i < 100 && !condicao(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condicao();
}

// The tool serving as a network printer in the background, stopped at the
// end.
class VirtualPrinter {
 public:
  VirtualPrinter(const test::TempDir& pasta, const std::string& estado)
      : pasta_(pasta),
        process_(BX_CLI_PATH,
                 "preview --listen 127.0.0.1:0 --out " + Quoted(pasta / "trabalhos") + " --state " +
                     estado,
                 pasta / "log") {
    // The match points into the log text, which must outlive it.
    std::string log;
    std::smatch porta;
    Eventually([&] {
      log = ReadIfThere(pasta / "log");
      return std::regex_search(log, porta, std::regex("127\\.0\\.0\\.1:([0-9]+)"));
    });
    // If no address appeared in time the port stays empty. The constructor does not fail by
    // itself; the test fails later, when the tool is given an address without a port.
    port_ = porta.empty() ? "" : porta[1].str();
  }

  std::string Port() const { return "TCP:127.0.0.1:" + port_; }
  std::string Log() const { return ReadIfThere(pasta_ / "log"); }

 private:
  // Held by reference, so the folder must be declared before the printer in each test. It then
  // also outlives the background process, which writes its log and jobs there.
  const test::TempDir& pasta_;
  test::BackgroundProcess process_;
  std::string port_;
};

TEST(PreviewCommandTest, DrawsAndReadsAReceipt) {
  test::TempDir pasta;
  // The golden case is annotated hexadecimal; the tool needs the raw bytes it describes.
  const fs::path prn = pasta.write(
      "cupom.prn", test::bytesFromAnnotatedHex(
                       test::readFixture("cases/cfe-producao-desconto-item/expected.hex")));
  const test::Execucao arquivo = test::executarCli(
      pasta, "preview " + Quoted(prn) + " --png " + Quoted(pasta / "c.png") + " --text");
  EXPECT_EQ(arquivo.status, 0) << arquivo.erros;
  test::expectMatchesGolden("preview/cfe-producao-desconto-item.txt", arquivo.saida);
  // A PNG file begins with the byte 0x89 followed by the letters PNG, hence the three characters
  // from position 1.
  EXPECT_EQ(readFile((pasta / "c.png").string()).substr(1, 3), "PNG");

  // The dash makes the tool read the receipt from standard input, and the text must be the same as
  // from the file.
  const test::Execucao entrada = test::executarCli(pasta, "preview - --text", prn.string());
  EXPECT_EQ(entrada.saida, arquivo.saida);
}

TEST(PreviewCommandTest, MistakesAreReportedInPortuguese) {
  test::TempDir pasta;
  const fs::path prn = pasta.write("cupom.prn", "A\n");
  const fs::path vazio = pasta.write("vazio.prn", "");
  struct Caso {
    std::string argumentos;
    std::string mensagem;
  };
  // Each line has one mistake, and the receipt in cupom.prn is good enough for the others. The
  // --listen cases must be refused before serving starts, since a tool that went on to listen
  // would hold the run until its time limit.
  for (const auto& [argumentos, mensagem] : {
           Caso{Quoted(prn), "Informe --png ARQUIVO, --text ou os dois"},
           Caso{Quoted(prn) + " --text --model star",
                "Modelo desconhecido: star (use epson ou bematech)"},
           Caso{Quoted(prn) + " --text --paper 76",
                "Largura de papel desconhecida: 76 (use 80 ou 58)"},
           Caso{Quoted(vazio) + " --text", "não tem conteúdo"},
           Caso{Quoted(pasta / "falta.prn") + " --text", "falta.prn"},
           Caso{"--listen 127.0.0.1:0", "Informe em --out a pasta dos trabalhos"},
           Caso{"--listen 9100 --out x", "Endereço de --listen inválido: 9100"},
           Caso{"--listen 127.0.0.1:0 --out x --state quebrada", "Estado desconhecido: quebrada"},
       }) {
    SCOPED_TRACE(argumentos);
    const test::Execucao execucao = test::executarCli(pasta, "preview " + argumentos);
    EXPECT_EQ(execucao.status, 1);
    EXPECT_NE(execucao.erros.find(mensagem), std::string::npos) << execucao.erros;
  }
}

TEST(VirtualPrinterTest, ReceivesACfePrintedOverTcp) {
  test::TempDir pasta;
  const VirtualPrinter impressora(pasta, "online");
  const test::Execucao cfe = test::executarCli(
      pasta, "cfe " + Quoted(test::fixturePath("sat/cfe-0.07-prod-desconto-item-debito.xml")) +
                 " --port " + impressora.Port());
  ASSERT_EQ(cfe.status, 0) << cfe.erros << impressora.Log();
  const fs::path trabalho = pasta / "trabalhos" / "trabalho-0001";
  // The job is written by another process, so its files may appear after the cfe command has
  // ended. Only the .png is waited for; the .prn and .txt are read straight after it, which relies
  // on both being complete by then. replace_extension changes the path it is called on, so each
  // use works on a copy of trabalho.
  ASSERT_TRUE(Eventually([&] { return fs::exists(fs::path(trabalho).replace_extension(".png")); }))
      << impressora.Log();
  EXPECT_EQ(readFile(fs::path(trabalho).replace_extension(".prn").string()),
            test::bytesFromAnnotatedHex(
                test::readFixture("cases/cfe-producao-desconto-item/expected.hex")));
  // The same golden text as in DrawsAndReadsAReceipt: a job received over the network reads like a
  // preview of the file.
  EXPECT_EQ(readFile(fs::path(trabalho).replace_extension(".txt").string()),
            test::readFixture("preview/cfe-producao-desconto-item.txt"));
}

TEST(StatusCommandTest, GivesEachStateItsExitStatus) {
  struct Caso {
    const char* estado;
    int saida;
    const char* mensagem;
  };
  // Both models must give the same statuses and sentences although the printer is asked in each
  // model's way. Every pair gets its own folder and virtual printer, because the state is fixed
  // when the printer starts.
  for (const char* modelo : {"epson", "bematech"}) {
    for (const auto& [estado, saida, mensagem] : {
             Caso{"online", 0, "Impressora online, pronta para imprimir"},
             Caso{"low-paper", 10, "Pouco papel: a bobina está no fim"},
             Caso{"no-paper", 11, "Sem papel"},
             Caso{"cover-open", 12, "Tampa aberta"},
             Caso{"drawer-open", 13, "Gaveta aberta"},
             Caso{"offline", 14, "Impressora desligada ou fora de linha (offline)"},
             Caso{"error", 15, "Impressora em erro"},
             Caso{"silent", 16, "A impressora não respondeu"},
         }) {
      SCOPED_TRACE(std::string(modelo) + " " + estado);
      test::TempDir pasta;
      const VirtualPrinter impressora(pasta, estado);
      const test::Execucao status = test::executarCli(
          pasta, "status --model " + std::string(modelo) + " --port " + impressora.Port());
      EXPECT_EQ(status.status, saida) << status.erros;
      // The whole of standard output is this one line, so a script can read it as it stands.
      EXPECT_EQ(status.saida, std::string(mensagem) + "\n");
      // Asking for the status is no print job.
      EXPECT_FALSE(fs::exists(pasta / "trabalhos" / "trabalho-0001.prn"));
    }
  }
}

TEST(StatusCommandTest, TellsWhenNothingAnswersOrThePortCannotTell) {
  test::TempDir pasta;
  // Nothing is expected to listen on port 1. The status is 16 as for a silent printer, but here
  // the sentence goes on after a colon, while the silent one ends there.
  const test::Execucao fechada = test::executarCli(pasta, "status --port TCP:127.0.0.1:1");
  EXPECT_EQ(fechada.status, 16);
  EXPECT_NE(fechada.saida.find("A impressora não respondeu: "), std::string::npos);
  const test::Execucao arquivo =
      test::executarCli(pasta, "status --port FILE:" + (pasta / "x.prn").string());
  // A file port is a wrong request rather than a printer state: status 1 and a message on standard
  // error, not a sentence on standard output.
  EXPECT_EQ(arquivo.status, 1);
  EXPECT_NE(arquivo.erros.find("não permite consultar o estado"), std::string::npos);
}

}  // namespace
}  // namespace bobinix
