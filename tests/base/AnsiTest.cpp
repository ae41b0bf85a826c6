/*
 * Checks the conversions between UTF-8 and Windows-1252, strict and lenient, copying and in place,
 * and the case mapping and comparison that work on the converted bytes.
 */
#include "base/Ansi.h"

#include <gtest/gtest.h>

namespace bobinix {
namespace {

TEST(Ansi, LiteralsBecome1252Bytes) {
  EXPECT_EQ(ansi("ação"), "a\xE7\xE3o");
  // These signs sit between 0x80 and 0x9F, where ISO-8859-1 has control codes, so a plain Latin-1
  // conversion would fail here.
  EXPECT_EQ(ansi("€ – “x”"), "\x80 \x96 \x93x\x94");
  EXPECT_EQ(ansi("º"), "\xBA");
}

TEST(Ansi, CharactersOutside1252AndBrokenUtf8BecomeQuestionMarks) {
  // A well-formed character without a 1252 byte gives one question mark, whatever its length; a
  // malformed sequence gives one for each of its bytes.
  EXPECT_EQ(utf8ToAnsi("日本"), "??");
  EXPECT_EQ(utf8ToAnsi("a\xC3"), "a?");          // truncated sequence
  EXPECT_EQ(utf8ToAnsi("\xC0\xAF"), "??");       // overlong slash
  EXPECT_EQ(utf8ToAnsi("\xED\xA0\x80"), "???");  // surrogate
  EXPECT_EQ(utf8ToAnsi("\xF0\x9F\x98\x80!"), "?!");
}

TEST(Ansi, TryConversionRefusesMalformedUtf8) {
  EXPECT_FALSE(tryUtf8ToAnsi("caf\xE9"));
  EXPECT_EQ(tryUtf8ToAnsi("caf\xC3\xA9").value(), "caf\xE9");
  EXPECT_TRUE(isValidUtf8("caf\xC3\xA9"));
  EXPECT_FALSE(isValidUtf8("caf\xE9"));
}

// Documents are converted where they lie: long ASCII runs around the
// accented letters, and a broken sequence far into the text.
TEST(Ansi, InPlaceConversionKeepsATextThatIsNotUtf8) {
  // Where utf8 is false the text must stay as it was, even the valid C3 A7 ahead of the bad byte:
  // a conversion that gave up halfway would leave E7 there.
  const std::string ascii = "<xProd>PRODUTO DE TESTE</xProd>";
  const struct {
    std::string texto;
    bool utf8;
    std::string esperado;
  } casos[] = {
      {ascii, true, ascii},
      {ascii + "a\xC3\xA7\xC3\xA3o" + ascii, true, ascii + "a\xE7\xE3o" + ascii},
      {ascii + "\xE2\x82\xAC" + ascii + "\xC3\x89", true, ascii + "\x80" + ascii + "\xC9"},
      {ascii + "\xC3\xA7" + ascii + "caf\xE9", false, ascii + "\xC3\xA7" + ascii + "caf\xE9"},
      {ascii + ascii + "\xC3", false, ascii + ascii + "\xC3"},
  };
  for (const auto& caso : casos) {
    std::string texto = caso.texto;
    EXPECT_EQ(utf8ToAnsiInPlace(texto), caso.utf8) << caso.texto;
    EXPECT_EQ(texto, caso.esperado) << caso.texto;
    EXPECT_EQ(isValidUtf8(caso.texto), caso.utf8) << caso.texto;
  }
}

TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Includes the null byte and the five values that Windows-1252 leaves unassigned, such as 0x81.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string utf8 = ansiToUtf8(all);
  EXPECT_TRUE(isValidUtf8(utf8));
  EXPECT_EQ(utf8ToAnsi(utf8), all);
}

TEST(Ansi, CaseMappingKnowsAccentedLetters) {
  // ß and µ have no capital in 1252, and ÷ is no letter although it lies among them.
  EXPECT_EQ(upperAnsi(ansi("ação çé ñ ÿ š œ ž ß µ ÷")), ansi("AÇÃO ÇÉ Ñ Ÿ Š Œ Ž ß µ ÷"));
  EXPECT_EQ(lowerAnsi(ansi("AÇÃO ÇÉ Ñ Ÿ Š × Þ")), ansi("ação çé ñ ÿ š × þ"));
  EXPECT_TRUE(sameTextAnsi(ansi("Ação"), ansi("aÇÃO")));
  EXPECT_FALSE(sameTextAnsi("abc", "abd"));
  EXPECT_FALSE(sameTextAnsi("ab", "abc"));
}

}  // namespace
}  // namespace bobinix
