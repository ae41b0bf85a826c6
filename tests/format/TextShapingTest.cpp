#include "format/TextShaping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "base/Ansi.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

TEST(TextShaping, PaddingKeepsTheLeftPartOfLongTexts) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {PreencheDireita("ABC", 6), "ABC   "},
      {PreencheDireita("ABCDEF", 4, '.'), "ABCD"},
      {PreencheEsquerda("42", 5, '0'), "00042"},
      {PreencheEsquerda("12345", 3, '0'), "123"},
      {PreencheDireita("ABC", -1), ""},
      {Centraliza("ABC", 8, ' '), "  ABC   "},
      {Centraliza("ABC", 7, '*'), "**ABC**"},
      {Centraliza("ABCDEFGH", 5, ' '), "ABCDE"},
      {ZerosEsquerda(7, 6), "000007"},
      {ZerosEsquerda(1234567, 3), "123"},
      {Espacos(3), "   "},
      {Espacos(-2), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextShaping, CharacterFilters) {
  EXPECT_EQ(ApenasDigitos("12.345.678/0001-95"), "12345678000195");
  EXPECT_EQ(ApenasDigitos("abc"), "");
  EXPECT_EQ(ApenasLetrasDigitos(ansi("P-011.0042 ção")), "P0110042o");
  EXPECT_TRUE(Vazio(""));
  EXPECT_FALSE(Vazio(" "));
}

TEST(TextShaping, DistribuiEspacosFillsExactlyTheWidth) {
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {DistribuiEspacos("TOTAL R$|10,00", 20), "TOTAL R$       10,00"},
      // Three separators, two spare blanks: they go to the rightmost two.
      {DistribuiEspacos("A|B|C|D", 9), "A B  C  D"},
      {DistribuiEspacos("SEM SEPARADOR", 16), "SEM SEPARADOR   "},
      {DistribuiEspacos("  A|B  ", 10), "A        B"},
      {DistribuiEspacos(" A|B", 6, '|', false), " A   B"},
      // Cut to the width first: the separator past it no longer counts.
      {DistribuiEspacos("ABCDEFGH|12", 8), "ABCDEFGH"},
      // Tags are only text here and take their columns.
      {DistribuiEspacos("<n>TOTAL</n>|1,00", 20), "<n>TOTAL</n>    1,00"},
      {DistribuiEspacos("A|B", 7, '|', true, '.'), "A.....B"},
      // A blank separator that is also the fill survives the trim.
      {DistribuiEspacos(" A B", 8, ' ', true, ' '), "   A   B"},
      {DistribuiEspacos("A|B", 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextShaping, QuebraTextoBreaksAtBlanksAndCutsLongWords) {
  const std::string a29(29, 'a'), a32(32, 'a'), b27(27, 'b'), b30(30, 'b'), x40(40, 'x');
  struct Case {
    std::string text;
    int width;
    char breakChar;
    std::string expected;
  };
  const Case cases[] = {
      // Last blank at or before column 32 (here column 30); the line keeps it.
      {a29 + " " + b30, 32, ' ', a29 + " \r\n" + b30},
      // Column 33 is a blank: the line takes it.
      {a32 + " " + b27, 32, ' ', a32 + " \r\n" + b27},
      // A word longer than the width is cut at the width.
      {x40 + " yy", 32, ' ', std::string(32, 'x') + "\r\n" + std::string(8, 'x') + " yy"},
      // Line feeds break too; blank lines stay, leading blanks go.
      {"ab\r\n\r\ncd", 10, ' ', "ab\r\n\r\ncd"},
      {"aaaa   bbbb", 4, ' ', "aaaa \r\nbbbb"},
      {"aa|bb|cc", 5, '|', "aa|bb|\r\ncc"},
      {"um dois tres", 20, ' ', "um dois tres"},
      {"a\nb", 0, ' ', "a\r\nb"},
      {"", 10, ' ', ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuebraTexto(c.text, c.width, c.breakChar), c.expected) << c.text;
  }
}

std::string withoutBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
  return text;
}

TEST(TextShaping, RandomTextsKeepTheirShape) {
  std::mt19937 random(20240611);
  const std::string alphabet = "ab |\n";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 80, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const int width = static_cast<int>(random() % 40) - 2;

    EXPECT_EQ(DistribuiEspacos(text, width).size(), static_cast<size_t>(std::max(width, 0)))
        << text;

    // No character is lost, and no line is longer than the width plus the
    // break character it may keep.
    const std::string wrapped = QuebraTexto(text, width);
    EXPECT_EQ(withoutBreaks(wrapped), withoutBreaks(text)) << text;
    if (width <= 0) continue;
    std::istringstream lines(replaceAll(wrapped, "\r\n", "\n"));
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), static_cast<size_t>(width) + 1) << text;
    }
  }
}

TEST(TextShaping, TextoEntre) {
  const std::string xml = "<a>x</a><b>y</b>";
  EXPECT_EQ(TextoEntre(xml, "<b>", "</b>", false), "y");
  EXPECT_EQ(TextoEntre(xml, "<b>", "</b>", true), "<b>y</b>");
  EXPECT_EQ(TextoEntre(xml, "<c>", "</c>", true), "");
  EXPECT_EQ(TextoEntre(xml, "<a>", "</c>", false), "");
  // The end must come after the start.
  EXPECT_EQ(TextoEntre("</a>z<a>", "<a>", "</a>", false), "");
}

}  // namespace
}  // namespace bobinix
