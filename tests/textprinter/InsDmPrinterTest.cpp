// The dot-matrix mode's documents as the printer behind a raw CUPS queue
// receives them, byte for byte.

#include <gtest/gtest.h>

#include <chrono>

#include "base/Ansi.h"
#include "posprinter/device/LoopbackListener.h"
#include "report/CupsQueue.h"
#include "textprinter/InsDmPrinter.h"
#include "textprinter/InsPrinter.h"

namespace bobinix {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// The longest wait for a job, which reaches the listener through the CUPS scheduler and not
// straight from the test.
constexpr auto kTrabalho = 30s;

// A font and the codes around its text: abertura goes before it, fechamento after it. estilo is a
// mask of TInsDmFont bits, 0 for plain.
struct CasoFonte {
  TInsDmFontSize tamanho;
  unsigned estilo;
  std::string abertura;
  std::string fechamento;
};

TEST(CodigosFonteDm, SizeFirstThenBoldThenItalic) {
  // Codes that hold a zero byte need the s suffix: without it the string would end at the zero.
  // Closing undoes only what opening switched on, so the default size closes with nothing, and
  // italic alone with 1B 35.
  const CasoFonte casos[] = {
      {TInsDmFontSize::fsCondensed, 0, "\x0F", "\x12"},
      {TInsDmFontSize::fsDefault, 0, "\x12\x1B\x57\x00"s, ""},
      {TInsDmFontSize::fsLargeCondensed, 0, "\x0F\x1B\x57\x01"s, "\x12\x1B\x57\x00"s},
      {TInsDmFontSize::fsLarge, 0, "\x1B\x57\x01"s, "\x1B\x57\x00"s},
      {TInsDmFontSize::fsLarge, TInsDmFont::fsDmBold | TInsDmFont::fsDmItalic,
       "\x1B\x57\x01\x1B\x45\x1B\x34"s, "\x1B\x57\x00\x1B\x46\x1B\x35"s},
      {TInsDmFontSize::fsDefault, TInsDmFont::fsDmItalic, "\x12\x1B\x57\x00\x1B\x34"s, "\x1B\x35"},
  };
  for (const CasoFonte& caso : casos) {
    const CodigosFonteDm codigos = CodigosFonte({caso.tamanho, caso.estilo});
    EXPECT_EQ(codigos.abertura, caso.abertura) << static_cast<int>(caso.tamanho) << caso.estilo;
    EXPECT_EQ(codigos.fechamento, caso.fechamento) << static_cast<int>(caso.tamanho) << caso.estilo;
  }
}

TEST(TirarAcentos, EveryAccentedLetterBecomesItsPlainOne) {
  EXPECT_EQ(TirarAcentos(ansi("áéíóúàèìòùãõâêîôûçüÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕÇÜ")),
            "aeiouaeiouaoaeioucuAEIOUAEIOUAEIOUAOCU");
  // What is not in the list of accented letters stays byte for byte, control characters included:
  // "ñ" and "ä" keep their marks.
  EXPECT_EQ(TirarAcentos(ansi("Ñ ñ ä € º\x01")), ansi("Ñ ñ ä € º\x01"));
}

// The queue is built on the listener, so impressora_ must be declared before fila_; it also
// outlives it on destruction.
class InsDmPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { report::test::CupsQueue::expectScheduler(); }

  test::LoopbackListener impressora_;
  report::test::CupsQueue fila_{impressora_};
};

TEST_F(InsDmPrinterTest, ADocumentIsOneRawJobWithTheCodesOfEachLine) {
  TInsDmPrinter matricial;
  matricial.ShowDialog = false;
  matricial.Impressora = fila_.name();
  matricial.Title = "Comprovante";
  matricial.LineSpacing = TInsDmLineSpacing::LPP8;
  ASSERT_TRUE(matricial.StartPrint());
  EXPECT_TRUE(matricial.IsPrinting());

  matricial.Font = {TInsDmFontSize::fsCondensed, TInsDmFont::fsDmBold};
  EXPECT_TRUE(matricial.PrintAt(0, ansi("Olá"), false, true));
  // An empty font is the default size without style, and its opening codes also turn off what the
  // line before used.
  matricial.Font = {};
  // "AB" leaves the line open at column 10, so "CD" can still take columns 2 and 3 of it. The line
  // goes out in column order, not in the order of the calls.
  EXPECT_TRUE(matricial.PrintAt(10, "AB", false, false));
  EXPECT_TRUE(matricial.PrintAt(2, "CD", false, true));
  // Two calls ended a line: 1 becomes 3.
  EXPECT_EQ(matricial.CurrentLine(), 3);
  ASSERT_TRUE(matricial.EndPrint(true));
  EXPECT_FALSE(matricial.IsPrinting());
  // EndPrint(true) sends the form feed, which moves the count to page 2.
  EXPECT_EQ(matricial.CurrentPage(), 2);

  EXPECT_EQ(impressora_.received(0, kTrabalho),
            "\x1B\x30"                             // LPP8
            "\r\x0F\x1B\x45Ola\x12\x1B\x46\n"      // condensed bold, plain a
            "\r\x12\x1B\x57\x00  CD      AB  \n"s  // default font, CD over the blanks
            "\x0C\x1B\x40");                       // form feed, reset
}

// The component asks the type first; "Matricial" prints raw, LPP6 sends no
// spacing code, no form feed without asking.
TEST_F(InsDmPrinterTest, ChosenDotMatrixPrintsRawWithoutFormFeed) {
  TInsPrinter impressora;
  ProjetarInsPrinter1(impressora);
  impressora.ShowTypeDialog = true;
  // Answers in place of the type dialog; the choice must end up in PrinterType.
  impressora.EscolherTipo = [](TInsPrinterType) { return TInsPrinterType::ptDotMatrix; };
  impressora.DotMatrixSets.ShowDialog = false;
  impressora.SetImpressora(fila_.name());
  bool iniciou = false;
  // Records the state at the moment of the event, so that OnStarted must come when printing is
  // already on.
  impressora.OnStarted = [&] { iniciou = impressora.IsPrinting(); };

  impressora.StartPrint();
  EXPECT_EQ(impressora.PrinterType, TInsPrinterType::ptDotMatrix);
  EXPECT_TRUE(iniciou);
  impressora.PrintAt(3, ansi("Ação"), true, false);
  impressora.PrintAt(0, "fim", false, true);
  impressora.EndPrint(false);
  EXPECT_FALSE(impressora.IsPrinting());

  // No line feed stands between the texts: the first left its line open, and "fim" returns to the
  // start of that same line. The literal is split before "fim" because "\x00f" would be read as a
  // single escape.
  EXPECT_EQ(impressora_.received(0, kTrabalho),
            "\r\x12\x1B\x57\x00   Acao"s
            "\r\x12\x1B\x57\x00"s
            "fim\n"
            "\x1B\x40");
}

// With no queue of that name StartPrint() fails, and the later calls must answer false instead of
// losing text silently.
TEST(InsDmPrinter, APrinterNotInstalledStartsNothing) {
  TInsDmPrinter matricial;
  matricial.ShowDialog = false;
  matricial.Impressora = "BOBINIX_NAO_INSTALADA";
  EXPECT_FALSE(matricial.StartPrint());
  EXPECT_FALSE(matricial.IsPrinting());
  EXPECT_FALSE(matricial.PrintAt(0, "perdido?", false, true));
  EXPECT_FALSE(matricial.EndPrint(false));
}

TEST(InsDmPrinter, ACancelledDialogStartsNothing) {
  TInsDmPrinter matricial;
  // ShowDialog is not turned off here, so this function is asked and its refusal stops the
  // document.
  matricial.Dialogo = [](std::string&) { return false; };
  EXPECT_FALSE(matricial.StartPrint());
  EXPECT_FALSE(matricial.IsPrinting());
}

}  // namespace
}  // namespace bobinix
