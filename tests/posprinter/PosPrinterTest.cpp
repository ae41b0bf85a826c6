/*
 * Exercises the driver itself: settings and their limits, text layout, the buffer, copies, port
 * handling and the choice of model. Text goes in through Buffer() or Imprimir, is translated by
 * the current model and leaves through the port, where the tests read it back. Activation is the
 * main shared state: Ativar opens the port for many sends, while ControlePorta opens and closes it
 * around each one. That decides how often the initialisation prefix appears. Failures are checked
 * for their message and also for what they leave behind, namely an empty buffer and no stray
 * bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/Ansi.h"
#include "platform/Files.h"
#include "posprinter/PosPrinterException.h"
#include "posprinter/TextoLiteral.h"
#include "posprinter/device/MemoryPort.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using enum TBxPosPrinterModelo;
using test::hex;

// Before anything is set: the plain-text model (no commands, CR LF), 48
// columns, code page 850, tags translated, no status asked, the port open
// until Desativar.
TEST(PosPrinterTest, AFreshDriverPrintsPlainTextIn48ColumnsAndCodePage850) {
  TBxPosPrinter driver;
  auto porta = std::make_unique<MemoryPort>();
  // The reference is taken before the move, because porta is empty afterwards.
  MemoryPort& impressora = *porta;
  driver.Device().SetOutputPort(std::move(porta));
  driver.Ativar();
  driver.Imprimir(ansi("<n><ce>Ação</ce></n>\n</corte>"));
  // The word takes four bytes in code page 850, so centring it in 48 columns leaves (48 - 4) / 2 =
  // 22 spaces on each side. The bold and cut tags add nothing in this model.
  const std::string margem(22, ' ');
  EXPECT_EQ(impressora.received(), margem + "A\x87\xC6o" + margem + "\r\n");
  EXPECT_TRUE(impressora.isOpen());
}

// The accepted ranges are 1 to 2 for the type, 1 to 16 for the module width and 0 to 3 for the
// error level. Values outside are adjusted silently, without an exception.
TEST(PosPrinterTest, QrSettersPullValuesToTheNearestBound) {
  TBxConfigQRCode qr;
  qr.SetTipo(0);
  qr.SetLarguraModulo(40);
  qr.SetErrorLevel(-1);
  EXPECT_EQ(qr.Tipo(), 1);
  EXPECT_EQ(qr.LarguraModulo(), 16);
  EXPECT_EQ(qr.ErrorLevel(), 0);
  qr.SetTipo(3);
  qr.SetLarguraModulo(0);
  qr.SetErrorLevel(4);
  EXPECT_EQ(qr.Tipo(), 2);
  EXPECT_EQ(qr.LarguraModulo(), 1);
  EXPECT_EQ(qr.ErrorLevel(), 3);
}

// From 42 normal columns the condensed font gets 56, a third more, and the expanded one 21, half
// as many. In the fourth print </fn> comes after the line, so that line is still 56 wide and the
// next one is back to 42.
TEST(PosPrinterTest, LinesFollowTheCurrentFontWidth) {
  test::MemoryPrinter impressora{ppTexto};
  impressora.driver.ColunasFonteNormal = 42;
  EXPECT_EQ(impressora.driver.ColunasCondensado(), 56);
  EXPECT_EQ(impressora.driver.ColunasExpandido(), 21);
  EXPECT_EQ(impressora.imprimir("</linha_simples>"), std::string(42, '-'));
  EXPECT_EQ(impressora.imprimir("<c></linha_dupla>"), std::string(56, '='));
  EXPECT_EQ(impressora.imprimir("</c><e></linha_simples>"), std::string(21, '-'));
  EXPECT_EQ(impressora.imprimir("<c></linha_simples></fn>"), std::string(56, '-'));
  EXPECT_EQ(impressora.imprimir("</linha_simples>"), std::string(42, '-'));
}

// An odd remainder goes to the right: "abc" in 8 columns leaves 5 spaces, 2 before and 3 after.
// Text wider than the line is cut to it, so 123456789 loses its 9. Tag names match in any case. A
// block that is never closed prints its text unpadded and leaves the alignment at 0, while the
// single tag </ad> changes it to 2.
TEST(PosPrinterTest, AlignmentBlocksPadToTheCurrentWidth) {
  test::MemoryPrinter impressora{ppTexto};
  impressora.driver.ColunasFonteNormal = 8;
  EXPECT_EQ(impressora.imprimir("<ae>ab</ae>|<ad>ab</ad>|<CE>abc</ce>|"),
            "ab      |      ab|  abc   |");
  EXPECT_EQ(impressora.imprimir("<ad>123456789</ad><ce>123456789</ce>"), "1234567812345678");
  EXPECT_EQ(impressora.imprimir("<ce>abc"), "abc");
  EXPECT_EQ(impressora.driver.AlinhamentoAtual(), 0);
  impressora.imprimir("</ad>");
  EXPECT_EQ(impressora.driver.AlinhamentoAtual(), 2);
}

// Heights rise in multiples of 32 as the content crosses a size limit: 19 characters still fit in
// 248, and 20 need 280. Empty content gets the smallest height. 599 characters is the longest
// accepted, and one more throws.
TEST(PosPrinterTest, QrSymbolHeightGrowsWithTheContent) {
  TBxPosPrinter driver;
  struct Caso {
    std::size_t tamanho;
    int altura;
  };
  for (const Caso& caso : {Caso{0, 248}, Caso{19, 248}, Caso{20, 280}, Caso{61, 344},
                           Caso{311, 568}, Caso{599, 696}}) {
    EXPECT_EQ(driver.AlturaSimboloQRCode(std::string(caso.tamanho, 'x')), caso.altura)
        << caso.tamanho;
  }
  EXPECT_EQ(
      test::errorMessage<Exception>([&] { driver.AlturaSimboloQRCode(std::string(600, 'x')); }),
      "QRCode muito grande");
}

// Mind the order of the arguments: left, top, height, width. The 300 ends up in mp_altura and the
// 400 in mp_largura.
TEST(PosPrinterTest, PageModeHelpers) {
  TBxPosPrinter driver;
  driver.EspacoEntreLinhas = 60;
  EXPECT_EQ(driver.AlturaLinhasTexto(3), 186);
  EXPECT_EQ(driver.TagsRegiaoModoPagina(10, 20, 300, 400),
            "<mp_esquerda>10</mp_esquerda><mp_topo>20</mp_topo><mp_altura>300</mp_altura>"
            "<mp_largura>400</mp_largura><mp_espaco>60</mp_espaco></mp_configurar>");
}

// The refused print also drops its line, so the later output holds "linha" once and not twice.
// With ControlePorta set, no Ativar is needed, because the port is opened for the send itself.
TEST(PosPrinterTest, PrintingNeedsAnActiveDriverAndAlwaysEmptiesBuffer) {
  test::MemoryPrinter impressora;
  impressora.driver.Buffer().Add("linha");
  EXPECT_EQ(test::errorMessage<Exception>([&] { impressora.driver.Imprimir(); }),
            ansi("Não está Ativo"));
  EXPECT_EQ(impressora.driver.Buffer().Count(), 0u);
  EXPECT_EQ(impressora.enviado, "");

  impressora.driver.ControlePorta = true;
  impressora.driver.Buffer().Add("linha");
  impressora.driver.Imprimir();
  EXPECT_EQ(impressora.enviado, hex("1B 32 1B 74 02") + "linha\n");
}

// Settings come from files and options; a width no paper has would build
// lines of gigabytes out of one alignment tag.
TEST(PosPrinterTest, SettingsNoPrinterHasAreRefusedBeforeAnythingIsSent) {
  struct Caso {
    int colunas;
    int linhasEntreCupons;
    std::string mensagem;  // empty: accepted
  };
  // Both ends of each range are accepted, and the refused values include the nearest ones outside:
  // 0 columns, and -1 and 256 lines.
  for (const Caso& caso : {
           Caso{1, 0, ""},
           Caso{255, 255, ""},
           Caso{0, 0, "ColunasFonteNormal deve estar entre 1 e 255: 0"},
           Caso{-48, 0, "ColunasFonteNormal deve estar entre 1 e 255: -48"},
           Caso{2147483647, 0, "ColunasFonteNormal deve estar entre 1 e 255: 2147483647"},
           Caso{48, -1, "LinhasEntreCupons deve estar entre 0 e 255: -1"},
           Caso{48, 256, "LinhasEntreCupons deve estar entre 0 e 255: 256"},
       }) {
    SCOPED_TRACE(std::to_string(caso.colunas) + " " + std::to_string(caso.linhasEntreCupons));
    test::MemoryPrinter impressora;
    impressora.driver.ColunasFonteNormal = caso.colunas;
    impressora.driver.LinhasEntreCupons = caso.linhasEntreCupons;
    EXPECT_EQ(test::errorMessage<Exception>([&] { impressora.driver.Ativar(); }),
              caso.mensagem.empty() ? "(nenhum erro)" : caso.mensagem);
    // With ControlePorta set, Imprimir works without Ativar, so a check in Ativar alone could be
    // bypassed. The same message is therefore expected here as well.
    impressora.driver.ControlePorta = true;
    impressora.driver.Buffer().Add("<ad>linha</ad>");
    EXPECT_EQ(test::errorMessage<Exception>([&] { impressora.driver.Imprimir(); }),
              caso.mensagem.empty() ? "(nenhum erro)" : caso.mensagem);
    EXPECT_EQ(impressora.driver.Buffer().Count(), 0u);
    // Bytes reach the port exactly when the settings were accepted.
    EXPECT_EQ(impressora.enviado.empty(), !caso.mensagem.empty());
  }
}

// Both the cover and the paper are in trouble, and the message names the cover. Only the three
// status questions were sent, no part of the receipt. The driver stays active, so printing can be
// tried again without a new Ativar.
TEST(PosPrinterTest, PrinterInTroubleIsRefusedBeforeSending) {
  test::MemoryPrinter impressora;
  impressora.driver.VerificarImpressora = true;
  impressora.driver.Ativar();
  impressora.driver.Buffer().Add("linha");
  impressora.respostas = {hex("16"), hex("24"), hex("00")};  // cover open, no paper
  EXPECT_EQ(test::errorMessage<Exception>([&] { impressora.driver.Imprimir(); }),
            "Impressora com Tampa Aberta");
  EXPECT_EQ(impressora.driver.Buffer().Count(), 0u);
  EXPECT_EQ(impressora.enviado, hex("10 04 01 10 04 02 10 04 04"));
  EXPECT_TRUE(impressora.driver.Ativo());
}

// The buffer lines come first and the text passed to Imprimir follows, with a line break after it
// because the second argument is true. The port stays open between copies, so only the first one
// carries the initialisation.
TEST(PosPrinterTest, BufferLinesAndTextMakeOneSendPerCopy) {
  test::MemoryPrinter impressora;
  std::vector<std::string> envios;
  impressora.driver.OnEnviarStringDevice = [&](const std::string& bytes, bool& tratado) {
    envios.push_back(bytes);
    tratado = true;
  };
  impressora.driver.Ativar();
  impressora.driver.Buffer().Add("<n>A</n>");
  impressora.driver.Buffer().Add("B\r\nC");
  impressora.driver.Imprimir("D", true, true, true, 2);
  const std::string copia = hex("1B 21 08") + "A" + hex("1B 21 00") + "\nB\nC\nD\n";
  ASSERT_EQ(envios.size(), 2u);
  EXPECT_EQ(envios[0], hex("1B 32 1B 74 02") + copia);
  EXPECT_EQ(envios[1], copia);
  EXPECT_EQ(impressora.enviado, "");  // handled: nothing reached the port

  envios.clear();
  // Zero copies is accepted without an error and sends nothing.
  impressora.driver.Imprimir("x", false, true, true, 0);
  EXPECT_TRUE(envios.empty());
}

// Here the port closes after each copy, and every new opening needs the initialisation again.
TEST(PosPrinterTest, PortOpenedPerSendGetsThePrefixOnEveryCopy) {
  test::MemoryPrinter impressora;
  impressora.driver.ControlePorta = true;
  impressora.driver.Imprimir("x", false, true, true, 2);
  EXPECT_EQ(impressora.enviado, hex("1B 32 1B 74 02") + "x" + hex("1B 32 1B 74 02") + "x");
  EXPECT_FALSE(impressora.driver.Device().Ativo());
}

// A spacing of 60 turns the prefix's ESC 2 into ESC 3 with 3C hex. The first text already begins
// with that prefix, so it is not doubled, and it counts as sent for the "y" that follows. A reset
// makes the printer forget these settings, which is why the driver must send them once more.
TEST(PosPrinterTest, InitialisationGoesOncePerOpeningOfThePort) {
  test::MemoryPrinter impressora;
  impressora.driver.EspacoEntreLinhas = 60;
  impressora.driver.Ativar();
  impressora.driver.Imprimir(hex("1B 33 3C 1B 74 02") + "x");  // already carries it
  impressora.driver.Imprimir("y");
  EXPECT_EQ(impressora.retirarEnviado(), hex("1B 33 3C 1B 74 02") + "xy");

  impressora.driver.Imprimir("</reset>");  // a reset alone goes without the prefix
  impressora.driver.Imprimir("z");         // and the next send carries it again
  EXPECT_EQ(impressora.retirarEnviado(), hex("1B 40 1B 33 3C 1B 74 02") + "z");

  impressora.driver.Desativar();
  impressora.driver.Ativar();
  impressora.driver.Imprimir("w");
  EXPECT_EQ(impressora.retirarEnviado(), hex("1B 33 3C 1B 74 02") + "w");
}

// Literal text reaches the paper as its characters in the printer's code
// page, whatever the command set: no drawer, cut, beep or font change.
TEST(PosPrinterTest, LiteralTextPrintsAsItsCharactersOnEveryModelAndCodePage) {
  const std::string texto = ansi("</abre_gaveta></corte></beep><e>ç");
  // The expected form of ç on each page; with pcNone the accent is dropped and a plain c remains.
  const struct {
    TBxPosPaginaCodigo pagina;
    std::string ce;
  } paginas[] = {{TBxPosPaginaCodigo::pc850, "\x87"},
                 {TBxPosPaginaCodigo::pcNone, "c"},
                 {TBxPosPaginaCodigo::pcUTF8, "\xC3\xA7"},
                 {TBxPosPaginaCodigo::pc1252, "\xE7"}};
  for (const TBxPosPrinterModelo modelo : {ppEscPosEpson, ppEscBematech}) {
    for (const auto& [pagina, ce] : paginas) {
      SCOPED_TRACE(static_cast<int>(modelo) * 10 + static_cast<int>(pagina));
      test::MemoryPrinter impressora(modelo);
      impressora.driver.PaginaDeCodigo = pagina;
      // The text is made of real tag names, so without TextoLiteral the driver would carry them
      // out instead of printing them.
      EXPECT_EQ(impressora.imprimir(TextoLiteral(texto)), "</abre_gaveta></corte></beep><e>" + ce);
    }
  }
}

// CortaPapel turns off just the cut: </corte> still feeds the lines. Each fed line is a space plus
// a line feed. With cutting on again, the feed comes first, and TipoCorte makes the generic tag a
// partial cut.
TEST(PosPrinterTest, CutFeedsTheLinesBetweenCoupons) {
  test::MemoryPrinter impressora;
  impressora.driver.LinhasEntreCupons = 6;
  impressora.driver.CortaPapel = false;
  std::string seisLinhas;
  for (int i = 0; i < 6; ++i) seisLinhas += " \n";
  EXPECT_EQ(impressora.imprimir("</corte>"), seisLinhas);
  EXPECT_EQ(impressora.imprimir("</pular_linhas>"), seisLinhas);
  impressora.driver.CortaPapel = true;
  impressora.driver.TipoCorte = TBxPosTipoCorte::ctParcial;
  EXPECT_EQ(impressora.imprimir("</corte>"), seisLinhas + hex("1D 56 01"));
}

// Each kind of line break, mixed in one text, becomes a single CR LF. The space before the last
// one belongs to </lf>.
TEST(PosPrinterTest, PlainTextModelBreaksLinesWithCrLf) {
  test::MemoryPrinter impressora{ppTexto};
  EXPECT_EQ(impressora.imprimir("a\nb\rc\r\nd</lf><n>"), "a\r\nb\r\nc\r\nd \r\n");
  EXPECT_EQ(impressora.imprimir("\n \r"), "\n \r");  // blank text is sent as it is
}

// The limit is the number of lines the buffer may hold, so two lines wait and the third triggers
// the print, which includes all three.
TEST(PosPrinterTest, BufferPrintsItselfWhenItHoldsTooManyLines) {
  test::MemoryPrinter impressora{ppTexto};
  impressora.driver.LinhasBuffer = 2;
  impressora.driver.Ativar();
  impressora.driver.Buffer().Add("1");
  impressora.driver.Buffer().Add("2");
  EXPECT_EQ(impressora.enviado, "");
  impressora.driver.Buffer().Add("3");
  EXPECT_EQ(impressora.enviado, "1\r\n2\r\n3\r\n");
  EXPECT_EQ(impressora.driver.Buffer().Count(), 0u);
}

// The QR width of 7 survives because settings belong to the driver, not to the model object that
// is replaced. The models in the loop have no command set of their own and end up with the
// plain-text one.
TEST(PosPrinterTest, ChangingTheModelDeactivatesAndKeepsTheSettings) {
  test::MemoryPrinter impressora{ppEscPosEpson};
  impressora.driver.ConfigQRCode.SetLarguraModulo(7);
  impressora.driver.Ativar();
  impressora.driver.SetModelo(ppEscBematech);
  EXPECT_FALSE(impressora.driver.Ativo());
  EXPECT_EQ(impressora.driver.ModeloClasse().NomeModelo, "EscBematech");
  EXPECT_EQ(impressora.driver.ConfigQRCode.LarguraModulo(), 7);
  EXPECT_EQ(impressora.driver.TagsSemSuporte(),
            (std::vector<std::string>{"<msi>", "<code128c>", "<mp>"}));
  for (const auto modelo :
       {ppEscDaruma, ppEscVox, ppEscDiebold, ppEscEpsonP2, ppCustomPos, ppEscPosStar}) {
    impressora.driver.SetModelo(modelo);
    EXPECT_EQ(impressora.driver.ModeloClasse().NomeModelo, "Texto") << NomeEnum(modelo);
  }
}

// A hook port sends through a registered library, found by brand regardless of case: "bematech"
// matches "BEMATECH". The driver also takes over the library's model, here replacing the
// plain-text default. A failed activation leaves the driver inactive.
TEST(PosPrinterTest, HookPortsNeedALibrary) {
  TBxPosPrinter driver;
  driver.SetPorta("USB");
  EXPECT_EQ(test::errorMessage<Exception>([&] { driver.Ativar(); }),
            "Nenhuma biblioteca de modo USB encontrada");
  driver.SetPorta("DLL:Elgin");
  EXPECT_EQ(test::errorMessage<Exception>([&] { driver.Ativar(); }),
            ansi("Marca Elgin, não tem suporte em modo USB"));
  EXPECT_FALSE(driver.Ativo());

  TBxBibliotecaUSB bematech;
  bematech.Marca = "BEMATECH";
  bematech.Modelo = ppEscBematech;
  bematech.EnviaString = [](const std::string&) {};
  driver.BibliotecasUSB.push_back(bematech);
  driver.SetPorta("USB:bematech");
  driver.Ativar();
  EXPECT_EQ(driver.Modelo(), ppEscBematech);
  EXPECT_TRUE(driver.Ativo());
}

// A port that can only be written to yields a flag, not an exception.
TEST(PosPrinterTest, StatusOfAPortThatCannotAnswer) {
  test::TempDir pasta;
  TBxPosPrinter driver;
  driver.SetPorta("FILE:" + (pasta / "cupom.prn").string());
  EXPECT_EQ(driver.LerStatusImpressora(), TBxPosPrinterStatus{TBxPosTipoStatus::stNaoSerial});
}

TEST(PosPrinterTest, FilePortReceivesThePrint) {
  test::TempDir pasta;
  const std::filesystem::path arquivo = pasta / "cupom.prn";
  TBxPosPrinter driver;
  driver.SetModelo(ppEscPosEpson);
  driver.SetPorta("FILE:" + arquivo.string());
  driver.Ativar();
  driver.Imprimir("<n>ok</n>");
  // The file is read only after the port has been closed.
  driver.Desativar();
  EXPECT_EQ(readFile(arquivo.string()), hex("1B 32 1B 74 02 1B 21 08") + "ok" + hex("1B 21 00"));
}

// A file opened for each send keeps every copy and every send of one print;
// the next print starts it anew.
TEST(PosPrinterTest, FileOpenedPerSendKeepsEveryCopy) {
  test::TempDir pasta;
  const std::filesystem::path arquivo = pasta / "cupom.prn";
  TBxPosPrinter driver;
  driver.SetModelo(ppEscPosEpson);
  driver.ControlePorta = true;
  driver.SetPorta("FILE:" + arquivo.string());
  const std::string copia = hex("1B 32 1B 74 02") + "x";
  driver.Imprimir("x", false, true, true, 3);
  // This second call is still appended after the three copies. It is Desativar that makes the next
  // print start the file over, so after it only "z" remains.
  driver.Imprimir("y");
  EXPECT_EQ(readFile(arquivo.string()), copia + copia + copia + hex("1B 32 1B 74 02") + "y");
  driver.Desativar();
  driver.Imprimir("z");
  EXPECT_EQ(readFile(arquivo.string()), hex("1B 32 1B 74 02") + "z");
}

}  // namespace
}  // namespace bobinix
