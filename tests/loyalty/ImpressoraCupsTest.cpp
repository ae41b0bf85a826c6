// Loyalty documents reaching a printer by name through the CUPS scheduler:
// dropped into the folder of bobinix --headless, and from bobinix-cli. The
// queue's printer is a loopback listener, which gets the PDF Qt sends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "ProcessoMonitor.h"
#include "base/Ansi.h"
#include "platform/Files.h"
#include "posprinter/device/LoopbackListener.h"
#include "report/CupsQueue.h"
#include "report/ReportTesting.h"
#include "support/Fixtures.h"
#include "support/ProgramasComQt.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

constexpr auto kTrabalho = 60s;

// The job's PDF as pdftotext reads it.
std::string textoDoTrabalho(const std::string& trabalho) {
  EXPECT_EQ(trabalho.substr(0, 5), "%PDF-");
  return report::test::pdfToText(QByteArray::fromStdString(trabalho));
}

class ImpressoraCups : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::IgnorarMemoriaDoFontconfigNosProgramas(); }
  void SetUp() override { report::test::CupsQueue::expectScheduler(); }

  // Written beside and moved in, as a point of sale should.
  void soltar(const std::string& fixture) const {
    fs::copy_file(test::fixturePath(fixture), saida_ / "RELATORIO.novo",
                  fs::copy_options::overwrite_existing);
    fs::rename(saida_ / "RELATORIO.novo", pasta_ / "RELATORIO.TXT");
  }
  bool respondido() const {
    return test::Esperar([&] {
      return !fs::exists(pasta_ / "RELATORIO.TXT") && !fs::exists(pasta_ / "RELATORIO.TMP");
    });
  }

  test::TempDir pasta_;
  test::TempDir saida_;
  test::LoopbackListener impressora_;
  report::test::CupsQueue fila_{impressora_};
};

TEST_F(ImpressoraCups, TheHeadlessMonitorPrintsEachDocumentOnThePrinterNamed) {
  pasta_.write("bobinix.ini", "[Extrato]\r\nImpressora=" + fila_.name() + "\r\n");
  test::ProcessoMonitor monitor(pasta_.path(), saida_ / "stderr");

  soltar("loyalty/TesteCupom.txt");
  ASSERT_TRUE(respondido()) << monitor.Erros();
  EXPECT_THAT(textoDoTrabalho(impressora_.received(0, kTrabalho)),
              HasSubstr("CAMPANHA DO DIA DOS PAIS"));
  EXPECT_EQ(readFile(ansiPath(pasta_ / "RETORNOECF.TXT")), "   1Comando OK!\r\n");

  soltar("loyalty/TesteResgate.txt");
  ASSERT_TRUE(respondido()) << monitor.Erros();
  EXPECT_THAT(textoDoTrabalho(impressora_.received(1, kTrabalho)),
              HasSubstr("TESTE DE PRODUTO DE RESGATE 04"));

  soltar("loyalty/TesteBeneficio.txt");
  ASSERT_TRUE(respondido()) << monitor.Erros();
  EXPECT_THAT(textoDoTrabalho(impressora_.received(2, kTrabalho)), HasSubstr("09876549"));

  // A request that fails its checks is said in the monitor's log.
  soltar("loyalty/recusados/CupomSemCliente.txt");
  EXPECT_TRUE(test::Esperar([&] { return monitor.Erros().find("recusado") != std::string::npos; }));
  EXPECT_EQ(monitor.Parar(), 0);

  const std::string erros = monitor.Erros();
  EXPECT_THAT(erros,
              HasSubstr("RELATORIO.TXT | impressora do sistema " + fila_.name() + " | impresso"));
  EXPECT_THAT(erros, HasSubstr("Pedido de fidelidade RELATORIO.TXT recusado (ERRO=Cliente não "
                               "informado): nada foi impresso; RELATORIO.TMP fica na pasta, sem "
                               "resposta."));
  EXPECT_TRUE(fs::exists(pasta_ / "RELATORIO.TMP"));
  // The requests asked for the loyalty log: the day's one file.
  const fs::directory_iterator logs(pasta_ / "LOGs");
  ASSERT_NE(logs, fs::directory_iterator());
  const std::string log = readFile(ansiPath(logs->path()));
  EXPECT_THAT(log, HasSubstr("TIPO_RELATORIO=BENEFICIOCGS"));
  EXPECT_THAT(log, HasSubstr(ansi("ERRO=Cliente não informado")));
}

TEST_F(ImpressoraCups, TheCommandLinePrintsOnThePrinterNamed) {
  const std::string comando = std::string("timeout 120 \"") + BX_CLI_PATH + "\" fidelidade \"" +
                              test::fixturePath("loyalty/TesteBeneficio.txt").string() +
                              "\" --printer " + fila_.name() + " 2>/dev/null";
  ASSERT_EQ(std::system(comando.c_str()), 0);
  EXPECT_THAT(textoDoTrabalho(impressora_.received(0, kTrabalho)), HasSubstr("GUIA DE TESTE"));
}

}  // namespace
}  // namespace bobinix
