/*
 * Compares the driver's log, line by line, with a full expected transcript. Lines come either from
 * the log file or from the OnGravarLog event, and both routes pass through mascararTempo so that
 * time stamps do not matter. The transcripts fix the order of events too: translation,
 * initialisation, sending, and opening or closing the port.
 */
#include <gtest/gtest.h>

#include <regex>

#include "base/Ansi.h"
#include "platform/Files.h"
#include "support/Fixtures.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using test::hex;

// Time stamps vary: "-- 14/12 13:03:47:123 - " and "14/12/26 13:03:47:123"
// become fixed marks, after their format has been checked.
std::string mascararTempo(const std::string& linha) {
  static const std::regex prefixo(R"(^-- \d\d/\d\d \d\d:\d\d:\d\d:\d\d\d - )");
  static const std::regex dataHora(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d:\d\d\d)");
  // Text that does not match is returned unchanged, so a stamp in the wrong format stays visible
  // and makes the comparison fail.
  return std::regex_replace(std::regex_replace(linha, prefixo, "-- T - "), dataHora, "DATA");
}

std::vector<std::string> linhasMascaradas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  // Only lines closed by CR LF are collected; a tail without one is dropped. Empty lines are kept,
  // because the blocks in the log are set apart by them.
  for (std::size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    linhas.push_back(mascararTempo(texto.substr(inicio, fim - inicio)));
  }
  return linhas;
}

const std::string kTracos(80, '-');

TEST(PosPrinterLogTest, FileLogOfAPrint) {
  test::TempDir pasta;
  test::MemoryPrinter impressora;
  impressora.driver.ArqLOG = (pasta / "posprinter.log").string();
  impressora.driver.Ativar();
  impressora.driver.Imprimir("<n>x</n>");
  impressora.driver.Desativar();

  const std::vector<std::string> esperado{
      "",
      kTracos,
      "ATIVAR - DATA",
      "  - Modelo.: EscPosEpson",
      "  - TimeOut: 3",
      "  - DLL....: USB:MEMORIA",
      kTracos,
      "",
      "-- T - Imprimir, Copias:1, DecodificarTags:SIM, TraduzirTags:SIM",
      "-- T - <n>x</n>",
      "-- T - TraduzirTag(<n>) -> [ESC]![BS]",
      "-- T - TraduzirTag(</n>) -> [ESC]![NUL]",
      "-- T - EnviarStringDevice - Inicializando: [ESC]2[ESC]t[STX]",
      "-- T - EnviarStringDevice( [ESC]2[ESC]t[STX][ESC]![BS]x[ESC]![NUL])",
      "",
      kTracos,
      "DESATIVAR - DATA",
      kTracos,
      "",
  };
  EXPECT_EQ(linhasMascaradas(readFile(impressora.driver.ArqLOG)), esperado);
}

// Setting tratado tells the driver that the line has been dealt with, which keeps it out of the
// file. The destructor checks this after every test: ArqLOG names a file that must never come into
// being. Its body runs before the members are destroyed, so the folder still exists at that point.
class PosPrinterEventLogTest : public ::testing::Test {
 protected:
  PosPrinterEventLogTest() {
    impressora.driver.ArqLOG = (pasta / "nunca.log").string();
    impressora.driver.OnGravarLog = [this](const std::string& linha, bool& tratado) {
      linhas.push_back(mascararTempo(linha));
      tratado = true;
    };
  }
  ~PosPrinterEventLogTest() override {
    EXPECT_FALSE(std::filesystem::exists(pasta / "nunca.log"));  // every line was handled
  }

  test::TempDir pasta;
  test::MemoryPrinter impressora;
  std::vector<std::string> linhas;
};

// With LinhasBuffer at 1, the second Add exceeds the limit and prints both lines at once. That
// send uses the port Ativar opened and then closes it, so only the later print of "c" logs an
// opening. Both sends carry the initialisation. The é shows as 233 in the tagged text and as 130
// once converted to code page 850.
TEST_F(PosPrinterEventLogTest, ModelChangesAndAPortOpenedPerSend) {
  impressora.driver.SetModelo(TBxPosPrinterModelo::ppEscDaruma);
  impressora.driver.SetModelo(TBxPosPrinterModelo::ppEscPosEpson);
  impressora.driver.ControlePorta = true;
  impressora.driver.LinhasBuffer = 1;
  impressora.driver.OnEnviarStringDevice = [](const std::string&, bool& tratado) {
    tratado = true;
  };
  impressora.driver.Ativar();
  // Keeps the first two lines, which come from the model changes.
  linhas.erase(linhas.begin() + 2, linhas.end());  // the Ativar block is checked above
  impressora.driver.Buffer().Add("a");
  impressora.driver.Buffer().Add(ansi("é"));
  impressora.driver.Imprimir("c");

  const std::vector<std::string> esperado{
      "-- T - SetModelo(ppEscDaruma)",
      ansi("-- T - ppEscDaruma sem comandos próprios, usando o modelo Texto"),
      "-- T - Esvaziando Buffer: 2 linhas",
      "-- T - Imprimir, Copias:1, DecodificarTags:SIM, TraduzirTags:SIM",
      "-- T - a[LF][233][LF]",
      "-- T - EnviarStringDevice - Inicializando: [ESC]2[ESC]t[STX]",
      "-- T - OnEnviarStringDevice( [ESC]2[ESC]t[STX]a[LF][130][LF])",
      "-- T - Desativando a porta: USB:MEMORIA",
      "-- T - Imprimir, Copias:1, DecodificarTags:SIM, TraduzirTags:SIM",
      "-- T - c",
      "-- T - Ativando a porta: USB:MEMORIA",
      "-- T - EnviarStringDevice - Inicializando: [ESC]2[ESC]t[STX]",
      "-- T - OnEnviarStringDevice( [ESC]2[ESC]t[STX]c)",
      "-- T - Desativando a porta: USB:MEMORIA",
  };
  EXPECT_EQ(linhas, esperado);
  EXPECT_EQ(impressora.enviado, "");
}

// The first answer, 00, has bit 2 clear and so means an open drawer. The flags are not listed in
// the order they were read: paper comes before drawer, though the drawer was asked first. Each
// name is followed by a comma and a space, the last one included.
TEST_F(PosPrinterEventLogTest, StatusReadingShowsTheExchangesAndTheFlags) {
  impressora.driver.Ativar();
  linhas.clear();
  impressora.respostas = {hex("00"), hex("24"), hex("00")};
  impressora.driver.LerStatusImpressora();

  const std::vector<std::string> esperado{
      "-- T - LerStatusImpressora( 1 )",
      "-- T - TX -> [16][4][SOH]",
      "-- T - RX <- [NUL]",
      "-- T - TX -> [16][4][STX]",
      "-- T - RX <- $",
      "-- T - TX -> [16][4][4]",
      "-- T - RX <- [NUL]",
      "-- T -    stSemPapel, stGavetaAberta, stTampaAberta, ",
  };
  EXPECT_EQ(linhas, esperado);
}

}  // namespace
}  // namespace bobinix
