// Receipt bytes rendered back, command by command: print modes and their
// markup, alignment, wrapping, code pages, pictures, barcodes, QR Codes,
// page mode, marks for what leaves no ink or is not understood, and the
// limits that keep any input from taking the machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Ansi.h"
#include "posprinter/CodePages.h"
#include "preview/ReceiptPreview.h"
#include "preview/Symbols.h"
#include "preview/Zbar.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using namespace std::string_literals;
using preview::Bitmap;
using preview::Dot;
using preview::PrinterModel;

// The model decides which commands are known and the paper how many letters fit a line, so the
// same bytes can read differently.
preview::ReceiptPreview Render(const std::string& bytes, PrinterModel model = PrinterModel::Epson,
                               int paper = preview::kPaper80mm) {
  return preview::RenderReceipt(bytes, {model, paper});
}

std::string Text(const std::string& bytes, PrinterModel model = PrinterModel::Epson) {
  return Render(bytes, model).text;
}

bool HasDot(const Bitmap& image, Dot dot) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y) == dot) return true;
    }
  }
  return false;
}

// The edges are ink dots themselves, hence the + 1. The start values are inside out, so the first
// dot replaces all four; without ink they stay so and Width() and Height() come out negative.
struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// Counts Dot::Ink alone: the label of an unknown command is drawn in Dot::Mark and does not widen
// the box.
InkBox InkBounds(const Bitmap& image) {
  InkBox box;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y) != Dot::Ink) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

struct TextCase {
  const char* caso;
  PrinterModel model;
  // A literal with \x00 inside needs the s suffix: without it the conversion from const char*
  // stops at the first NUL and loses the rest.
  std::string bytes;
  std::string text;
};

class Readings : public ::testing::TestWithParam<TextCase> {};

// Compares the whole text, so a stray line or blank fails too. InvalidBarcode is found by its
// name, and renaming the case would lose its skip.
TEST_P(Readings, AsTheyPrint) {
  // Only the encoder tells data a symbology refuses.
  if (std::string_view(GetParam().caso) == "InvalidBarcode" && !preview::SymbolsDrawable())
    GTEST_SKIP() << test::kNoSymbolsDrawn;
  EXPECT_EQ(Text(GetParam().bytes, GetParam().model), GetParam().text);
}

const auto E = PrinterModel::Epson;
const auto B = PrinterModel::Bematech;

// ESC ! sets the modes from the bits of one byte: 0x28 is 0x20, double width, plus 0x08, bold, so
// E stands inside both e and n. Normal letters fit 48 to a line, so two centred ones follow (48 -
// 2) / 2 = 23 blanks; condensed ones fit 64. Literals are split before letters that are hex
// digits, as \x28E would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Modes, Readings,
    ::testing::Values(
        TextCase{"EpsonPrintModeByte", E,
                 "\x1B!\x08N\x1B!\x28"
                 "E\x1B!\x80S\x1B!\x01"
                 "c\n",
                 "<n>N</n><e><n>E</n></e><s>S</s>c\n"},
        TextCase{"EpsonSizesReverseItalic", E,
                 "\x1D!\x10W\x1D!\x01H\x1D!\x00\x1D\x42\x01R\x1D\x42\x00\x1B\x34I\x1B\x35\n"s,
                 "<e>W</e><a>H</a><in>R</in><i>I</i>\n"},
        TextCase{"EpsonBoldUnderlineCommands", E,
                 "\x1B\x45\x01"
                 "B\x1B\x45\x00\x1B-\x01U\x1B-\x00\n"s,
                 "<n>B</n><s>U</s>\n"},
        TextCase{"BematechModes", B,
                 "\x1B\x45"
                 "B\x1B\x46\x1BW\x01W\x1BW\x00\x1B"
                 "d\x01H\x1B"
                 "d\x00\n"s,
                 "<n>B</n><e>W</e><a>H</a>\n"},
        TextCase{"CentredAndRight", E,
                 "\x1B"
                 "a\x01"
                 "AB\n\x1B"
                 "a\x02"
                 "AB\n"s,
                 std::string(23, ' ') + "AB\n" + std::string(46, ' ') + "AB\n"},
        TextCase{"CondensedLinesAreLonger", E, "\x0F" + std::string(70, 'x') + "\n",
                 std::string(64, 'x') + "\n" + std::string(6, 'x') + "\n"},
        TextCase{"TrailingBlanksAreNotText", E, "A   \n\x1B-\x01  \n"s, "A\n<s>  </s>\n"},
        TextCase{"CutDrawerBeepAndLogo", E,
                 "\x1DV\x00\x1DV\x01\x1Bp\x00\x32\xC8\x1B(A\x05\x00\x61\x64\x01\x32\x32"
                 "\x1D(L\x06\x00\x30\x45\x20\x20\x01\x01"s,
                 "[corte total]\n[corte parcial]\n[pulso na gaveta 1]\n[bipe]\n"
                 "[logo gravado na impressora]\n"},
        TextCase{"BematechCutDrawerAndLogo", B, "\x1Bw\x1Bm\x1Bv\xC8\x1C\x70\x01\x00"s,
                 "[corte total]\n[corte parcial]\n[pulso na gaveta 1]\n"
                 "[logo gravado na impressora]\n"},
        TextCase{"TextRouteCutTakesTheNextByteAsItsFeed", E,
                 "A\r\n\x1DV\x41"
                 "BC\r\n"s,
                 "A\n[corte total]\nC\n"},
        TextCase{"StatusRequestsPrintNothing", E,
                 "\x10\x04\x01\x1DI\x42"
                 "A\n"s,
                 "A\n"},
        TextCase{"BematechModeSwitchAndStatus", B,
                 "\x1D\xF9\x20\x00\x1D\xF8\x31"
                 "A\n"s,
                 "A\n"}),
    test::NomeDoCaso());

// A mark shows the bytes given up, and reading resumes right after them. GS ( L carries its
// length, so its seven bytes go in one mark; GS V is unknown on Bematech, so only 1D 56 is dropped
// and its 01 gives a second mark. In CommandCutShort the barcode announces 8 bytes and four
// follow.
INSTANTIATE_TEST_SUITE_P(
    UnknownCommands, Readings,
    ::testing::Values(TextCase{"UnknownEscape", E,
                               "A\n\x1Bz"
                               "B\n",
                               "A\n[comando desconhecido: 1B 7A]\nB\n"},
                      TextCase{"UnknownControlByte", E,
                               "\x07"
                               "A\n",
                               "[comando desconhecido: 07]\nA\n"},
                      TextCase{"UnknownGraphicsFunction", E, "\x1D(L\x02\x00\x30\x7F"s,
                               "[comando desconhecido: 1D 28 4C 02 00 30 7F]\n"},
                      TextCase{"EpsonCutOnBematech", B, "\x1DV\x01"s,
                               "[comando desconhecido: 1D 56]\n[comando desconhecido: 01]\n"},
                      TextCase{"UnknownCharacterTable", E, "\x1Bt\x63",
                               "[tabela de caracteres 99 desconhecida]\n"},
                      TextCase{
                          "CommandCutShort", E, "A\n\x1Dk\x49\x08{BAB"s,
                          "A\n[comando incompleto no fim dos dados: 1D 6B 49 08 7B 42 41 42]\n"},
                      TextCase{"InvalidBarcode", E,
                               "\x1Dk\x43\x03"
                               "ABC"s,
                               "[código de barras inválido, não impresso: EAN-13: ABC]\n"}),
    test::NomeDoCaso());

TEST(ReceiptPreviewMarks, AreDrawnInTheirOwnColour) {
  const preview::ReceiptPreview recibo = Render("\x1Bz\n");
  EXPECT_TRUE(HasDot(recibo.image, Dot::Mark));
  EXPECT_FALSE(HasDot(recibo.image, Dot::Ink));
  // In a page-mode area too narrow for one letter of its label, the frame alone.
  const preview::ReceiptPreview estreito = Render("\x1BL\x1BW\0\0\0\0\x0A\0\x64\0\x1Bz\x0C"s);
  // The area is 0x0A = 10 dots wide and a normal letter takes 12, yet the mark must still leave
  // something to see.
  EXPECT_TRUE(HasDot(estreito.image, Dot::Mark));
}

// Every character the driver converts into a code page reads back as itself.
TEST(ReceiptPreviewCodePages, ReadBackWhatTheDriverWrote) {
  struct Pagina {
    TBxPosPaginaCodigo pagina;
    PrinterModel model;
    const char* selecao;
  };
  const std::string acentos = ansi("ÀÁÂÃÄÇÈÉÊÍÓÔÕÚÜàáâãäçèéêíóôõúüñÑºª°§");
  // The number after ESC t belongs to the brand: 3 selects pc860 on Epson and pc437 on Bematech,
  // so each page goes with its model.
  for (const Pagina& p : {Pagina{TBxPosPaginaCodigo::pc437, E, "\x1Bt\x00"},
                          Pagina{TBxPosPaginaCodigo::pc850, E, "\x1Bt\x02"},
                          Pagina{TBxPosPaginaCodigo::pc852, E, "\x1Bt\x12"},
                          Pagina{TBxPosPaginaCodigo::pc860, E, "\x1Bt\x03"},
                          Pagina{TBxPosPaginaCodigo::pc1252, E, "\x1Bt\x10"},
                          Pagina{TBxPosPaginaCodigo::pc437, B, "\x1Bt\x03"},
                          Pagina{TBxPosPaginaCodigo::pc850, B, "\x1Bt\x02"},
                          Pagina{TBxPosPaginaCodigo::pc860, B, "\x1Bt\x04"},
                          Pagina{TBxPosPaginaCodigo::pcUTF8, B, "\x1Bt\x08"}}) {
    SCOPED_TRACE(std::string(NomeEnum(p.pagina)));
    std::string esperado;
    // ansi() gives one byte a letter, so each char is a whole letter. One that the page lacks is
    // converted to "?" and left out, since it could not be read back.
    for (const char c : acentos) {
      if (ConverterPaginaCodigo(std::string(1, c), p.pagina) != "?") esperado += c;
    }
    EXPECT_GE(esperado.size(), 10u);
    // The explicit length 3 keeps a selection that ends in NUL, such as ESC t 0 for pc437, whole.
    const std::string bytes = std::string(p.selecao, 3) + ConverterPaginaCodigo(esperado, p.pagina);
    EXPECT_EQ(Text(bytes + "\n", p.model), ansiToUtf8(esperado) + "\n");
  }
}

// Normal letters are 12 dots wide: the 384 dots of 58 mm paper hold 32, so 50 letters break into
// 32 and 18; on 80 mm they break into 48 and 2.
TEST(ReceiptPreviewPaper, WrapsAtItsWidth) {
  const std::string linha(50, 'x');
  EXPECT_EQ(Render(linha + "\n").text, std::string(48, 'x') + "\nxx\n");
  const preview::ReceiptPreview estreito =
      Render(linha + "\n", PrinterModel::Epson, preview::kPaper58mm);
  EXPECT_EQ(estreito.text, std::string(32, 'x') + "\n" + std::string(18, 'x') + "\n");
  EXPECT_EQ(estreito.image.Width(), 384);
}

TEST(ReceiptPreviewLines, FeedBySpacingOrByTheirHeight) {
  // ESC 3 60: 30 dots a line; a double-height line takes its 48 dots.
  EXPECT_EQ(Render("\x1B\x33\x3C"
                   "A\nB\n")
                .image.Height(),
            60);
  EXPECT_EQ(Render("\x1B\x33\x3C\x1D!\x01"
                   "A\n")
                .image.Height(),
            48);
  // ESC J counts in the same half dots as ESC 3: 0x64 = 100 feeds 50, here with no text on the
  // line.
  EXPECT_EQ(Render("\x1BJ\x64").image.Height(), 50);
}

TEST(ReceiptPreviewPictures, DrawEveryDotWhereItIsSent) {
  // GS v 0, double width: one byte a row, rows 80 and 01.
  const Bitmap raster = Render("\x1Dv0\x01\x01\x00\x02\x00\x80\x01"s).image;
  // The highest bit is the leftmost dot: 0x80 sets dot 0, doubled to 0 and 1, and 0x01 sets dot 7,
  // doubled to 14 and 15. Only the width doubles, so the ink stays two rows high.
  EXPECT_EQ(raster.At(0, 0), Dot::Ink);
  EXPECT_EQ(raster.At(1, 0), Dot::Ink);
  EXPECT_EQ(raster.At(2, 0), Dot::Paper);
  EXPECT_EQ(raster.At(14, 1), Dot::Ink);
  EXPECT_EQ(raster.At(15, 1), Dot::Ink);
  EXPECT_EQ(InkBounds(raster).Height(), 2);

  // ESC * 33: two columns of 24 dots; the first has its top dot, the second
  // its bottom one.
  const Bitmap colunas = Render("\x1B*\x21\x02\x00\x80\x00\x00\x00\x00\x01\n"s).image;
  // Each column is three bytes from top to bottom, highest bit first: 80 00 00 is dot 0 of column
  // 0, 00 00 01 is dot 23 of column 1.
  EXPECT_EQ(colunas.At(0, 0), Dot::Ink);
  EXPECT_EQ(colunas.At(1, 23), Dot::Ink);
  EXPECT_EQ(InkBounds(colunas).Width(), 2);

  // GS 8 L stores a raster 8 x 1, GS ( L fn 50 prints it.
  const Bitmap graficos =
      Render(
          "\x1D\x38\x4C\x0B\x00\x00\x00\x30\x70\x30\x01\x01\x31\x08\x00\x01\x00\xFF"
          "\x1D(L\x02\x00\x30\x32"s)
          .image;
  EXPECT_EQ(InkBounds(graficos).Width(), 8);
  EXPECT_EQ(InkBounds(graficos).Height(), 1);
}

TEST(ReceiptPreviewQrCode, HasTheModuleSizeOfTheCommand) {
  if (!preview::SymbolsDrawable()) GTEST_SKIP() << test::kNoSymbolsDrawn;
  const std::string epson =
      "\x1D(k\x03\x00\x31\x43\x04\x1D(k\x04\x00\x31\x50\x30"
      "A\x1D(k\x03\x00\x31\x51\x30"s;
  const Bitmap qr = Render(epson).image;
  // The ink ends at the symbol's own edge: 21 modules of 4 dots, the size given after 31 43, make
  // 84.
  EXPECT_EQ(InkBounds(qr).Width(), 21 * 4);  // version 1
  EXPECT_EQ(test::ReadSymbols(qr), std::vector<std::string>{"QR-Code:A"});
  const std::string bematech =
      "\x1Dk\x51\x00\x06\x00\x01\x01\x00"
      "A"s;
  EXPECT_EQ(InkBounds(Render(bematech, B).image).Width(), 21 * 6);
}

TEST(ReceiptPreviewBarcodes, ScanAsTheirData) {
  if (!preview::SymbolsDrawable()) GTEST_SKIP() << test::kNoSymbolsDrawn;
  struct Codigo {
    std::string comando;
    std::string lido;
  };
  // The third byte picks the symbology. From 0x41 on a length byte follows, while the form with 04
  // ends its data at a NUL. EAN and UPC data come without the check digit: 789123456789 reads back
  // with a final 5. The scanner reports UPC-A as EAN-13 with a leading 0. In Code 128 the {B or {C
  // that chooses the set counts in the length, and in set C each byte is a pair of digits: 01 17
  // 2D is 01, 23, 45.
  for (const auto& [comando, lido] : {
           Codigo{"\x1Dk\x43\x0C"
                  "789123456789",
                  "EAN-13:7891234567895"},
           Codigo{"\x1Dk\x44\x07"
                  "1234567",
                  "EAN-8:12345670"},
           Codigo{"\x1Dk\x41\x0B"
                  "03600029145",
                  "EAN-13:0036000291452"},
           Codigo{"\x1Dk\x45\x06"
                  "BOBINX",
                  "CODE-39:BOBINX"},
           Codigo{"\x1Dk\x46\x06"
                  "012345",
                  "I2/5:012345"},
           Codigo{"\x1Dk\x48\x05"
                  "CUPOM",
                  "CODE-93:CUPOM"},
           Codigo{"\x1Dk\x49\x08{BABC123", "CODE-128:ABC123"},
           Codigo{"\x1Dk\x49\x05{C\x01\x17\x2D", "CODE-128:012345"},
           Codigo{"\x1Dk\x04"
                  "CUPOM\x00"s,
                  "CODE-39:CUPOM"},
       }) {
    SCOPED_TRACE(lido);
    const preview::ReceiptPreview recibo = Render("\x1Dw\x02\x1Dh\x50" + comando);
    EXPECT_EQ(test::ReadSymbols(recibo.image), std::vector<std::string>{lido});
    EXPECT_EQ(recibo.text.front(), '[');
  }
}

// The lateral layouts: a QR Code in one area, text beside it.
TEST(ReceiptPreviewPageMode, PutsAreasSideBySide) {
  if (!preview::SymbolsDrawable()) GTEST_SKIP() << test::kNoSymbolsDrawn;
  // ESC W takes its numbers low byte first: 20 01 is 0x0120 = 288. ESC FF prints both areas at
  // once and stays in page mode, which ESC S then leaves.
  const std::string pagina =
      "\x1BL\x1BW\x00\x00\x00\x00\x20\x01\xC8\x00"  // x 0, width 288, height 200
      "\x1D(k\x04\x00\x31\x50\x30"
      "A\x1D(k\x03\x00\x31\x51\x30"
      "\x1BW\x20\x01\x00\x00\x20\x01\xC8\x00"  // x 288
      "TEXTO\n\x1B\x0C\x1BS"s;
  const preview::ReceiptPreview recibo = Render(pagina);
  // Vertical measures are half dots, so 200 gives 100. The areas share these rows; one below the
  // other they would need 200.
  EXPECT_EQ(recibo.image.Height(), 100);
  const InkBox tinta = InkBounds(recibo.image);
  EXPECT_EQ(tinta.left, 0);
  // The fifth letter of TEXTO starts 4 letters of 12 dots into the second area, so its ink has to
  // lie beyond this point.
  EXPECT_GT(tinta.right, 288 + 4 * 12);
  EXPECT_EQ(tinta.top, 0);
  EXPECT_EQ(recibo.text, "[QR Code: A]\nTEXTO\n");
}

TEST(ReceiptPreviewLimits, EndLongOrHeavyStreamsWithAMark) {
  // 25 m of line feeds.
  const preview::ReceiptPreview longo = Render("\x1B\x33\xFF" + std::string(2000, '\n'));
  // Each feed is 0xFF half dots, about 127, so 2000 of them ask for some 254000 dots. The limit of
  // 100000 is 12,5 m at 8 dots a millimetre; the test allows 200 over it.
  EXPECT_LE(longo.image.Height(), 100000 + 200);
  EXPECT_NE(longo.text.find("a bobina passou de 12,5 m"), std::string::npos);
  // Pictures declared far larger than the bytes that follow them.
  const Bitmap declarado = Render("\x1Dv0\x00\xFF\xFF\xFF\xFF\x01\x02"s).image;
  // The header declares 65535 bytes a row and 65535 rows, over 4 GB, with two bytes behind it. The
  // bitmap has to follow the paper and the data received instead.
  EXPECT_LE(declarado.Height(), 10);
  EXPECT_EQ(declarado.Width(), preview::kPaper80mm);
}

}  // namespace
}  // namespace bobinix
