/*
 * Checks the conversion between UTF-8 and single-byte Windows-1252 text, and the case mapping done
 * on the latter.
 */
#include "format/Ansi.h"

#include <gtest/gtest.h>

namespace bobinix {
namespace {

TEST(Ansi, LiteralsBecome1252Bytes) {
  EXPECT_EQ(ansi("ação"), "a\xE7\xE3o");
  EXPECT_EQ(ansi("€ – “x”"), "\x80 \x96 \x93x\x94");
  EXPECT_EQ(ansi("º"), "\xBA");
}

// A valid character outside the code page gives one mark, however long it is, while malformed
// input gives one per byte: the four-byte emoji becomes one, the three-byte surrogate three.
TEST(Ansi, CharactersOutside1252AndBrokenUtf8BecomeQuestionMarks) {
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

// Includes the zero byte and the values that Windows-1252 leaves unassigned.
TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string utf8 = ansiToUtf8(all);
  EXPECT_TRUE(isValidUtf8(utf8));
  EXPECT_EQ(utf8ToAnsi(utf8), all);
}

// ÷ and × sit among the letters but must not change, and ß and µ have no capital in this code
// page.
TEST(Ansi, CaseMappingKnowsAccentedLetters) {
  EXPECT_EQ(upperAnsi(ansi("ação çé ñ ÿ š œ ž ß µ ÷")), ansi("AÇÃO ÇÉ Ñ Ÿ Š Œ Ž ß µ ÷"));
  EXPECT_EQ(lowerAnsi(ansi("AÇÃO ÇÉ Ñ Ÿ Š × Þ")), ansi("ação çé ñ ÿ š × þ"));
  EXPECT_TRUE(sameTextAnsi(ansi("Ação"), ansi("aÇÃO")));
  EXPECT_FALSE(sameTextAnsi("abc", "abd"));
  EXPECT_FALSE(sameTextAnsi("ab", "abc"));
}

}  // namespace
}  // namespace bobinix
