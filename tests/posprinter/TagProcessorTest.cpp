/*
 * Checks tag translation from the bottom up: finding a tag in a text, looking it up in the table,
 * then translating whole texts. The fixture's callbacks put a simple tag in square brackets and a
 * block in braces, with a bar between tag and content, so an expected string shows which callback
 * ran and what it received. Tests that need other callbacks or flags set them on their own
 * processor, since gtest builds a new fixture for each test.
 */
#include <gtest/gtest.h>

#include "posprinter/TabelaTags.h"
#include "posprinter/TagProcessor.h"
#include "posprinter/TextoLiteral.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

// The driver's own table, with translators that show what they were given.
class TagProcessorTest : public ::testing::Test {
 protected:
  TagProcessorTest() {
    PreencherTabelaTags(processor.Tags());
    processor.AoTraduzirTag = [](const std::string& tag) { return "[" + tag + "]"; };
    processor.AoTraduzirTagBloco = [](const std::string& tag, const std::string& conteudo) {
      return "{" + tag + "|" + conteudo + "}";
    };
  }
  TBxTagProcessor processor;
};

TEST(ProximaTagTest, FindsTheTagAfterStrayOpeningsAndLowerCasesIt) {
  // Positions count from 0. The "<" at 2 meets another "<" before any ">", so it is given up and
  // the tag found is the one at 6.
  const auto tag = TBxTagProcessor::ProximaTag("1 < 2 <N>x", 0);
  ASSERT_TRUE(tag.has_value());
  EXPECT_EQ(tag->Posicao, 6u);
  EXPECT_EQ(tag->Tag, "<n>");

  EXPECT_FALSE(TBxTagProcessor::ProximaTag("sem tags", 0).has_value());
  EXPECT_FALSE(TBxTagProcessor::ProximaTag("a <n sem fim", 0).has_value());
  // A search from 1 starts behind the "<", and "n>x" alone holds no tag.
  EXPECT_FALSE(TBxTagProcessor::ProximaTag("<n>x", 1).has_value());
}

TEST(TagTableTest, NamesAreNormalisedAndARepeatedNameFindsItsFirstEntry) {
  TBxTags tags;
  // Adicionar trims blanks, lower-cases the name and adds missing brackets, so "x" becomes "<x>".
  tags.Adicionar("  <QRCode> ", "", true);
  tags.Adicionar("x", "", false);
  tags.Adicionar("<qrcode>", "", true);
  EXPECT_EQ(tags[0].NomeTag, "<qrcode>");
  EXPECT_EQ(tags[1].NomeTag, "<x>");
  ASSERT_NE(tags.LocalizarTag("<qrcode>"), nullptr);
  // Ordem counts from 1, so the entry at index 0 has 1. The third entry has the same normalised
  // name and is not the one found.
  EXPECT_EQ(tags.LocalizarTag("<qrcode>")->Ordem, 1);
  EXPECT_EQ(tags.LocalizarTag("<QRCODE>"), nullptr);  // callers lower-case first
}

TEST(TagTableTest, DriverTableKeepsTheRegistrationOrder) {
  TBxTags tags;
  PreencherTabelaTags(tags);
  // The count and the two Ordem values below pin the table: an entry added or removed before
  // "<mp>" shifts its number and fails here.
  EXPECT_EQ(tags.Count(), 77u);
  EXPECT_EQ(tags[0].NomeTag, "<e>");
  EXPECT_EQ(tags[tags.Count() - 1].NomeTag, "<ignorar_tags>");
  // The closing form is an entry of its own and not a block, which is why a lone "</ce>" is
  // translated as a simple tag.
  EXPECT_FALSE(tags.LocalizarTag("</ce>")->Bloco);
  EXPECT_TRUE(tags.LocalizarTag("<ce>")->Bloco);
  EXPECT_EQ(tags.LocalizarTag("<qrcode>")->Ordem, 52);
  EXPECT_EQ(tags.LocalizarTag("<mp>")->Ordem, 62);
}

struct Traducao {
  const char* caso;
  std::string texto;
  std::string esperado;
};

class TraduzirTextoTest : public TagProcessorTest,
                          public ::testing::WithParamInterface<Traducao> {};

TEST_P(TraduzirTextoTest, Translates) {
  EXPECT_EQ(processor.TraduzirTexto(GetParam().texto), GetParam().esperado);
}

// In SameBlockDoesNotNest the first "</ce>" ends the outer block. Its content "a<ce>b" then holds
// an opening without an end, which is dropped, leaving "ab"; the last "</ce>" has no block left to
// close and goes to the simple callback.
INSTANTIATE_TEST_SUITE_P(
    Casos, TraduzirTextoTest,
    ::testing::Values(
        Traducao{"SimpleTagInAnyCase", "a<N>b</n>", "a[<n>]b[</n>]"},
        Traducao{"UnknownTagKeptAsWritten", "<Foo>x<b >", "<Foo>x<b >"},
        Traducao{"BlankInsideBrackets", "< n>x", "< n>x"},
        Traducao{"StrayOpeningBeforeTag", "1 < 2 <n>", "1 < 2 [<n>]"},
        Traducao{"LoneClosingBracket", "a > b", "a > b"},
        Traducao{"BlockOpenedInCapitals", "<CE>abc</ce>", "{<ce>|abc}"},
        Traducao{"BlockContentTranslatedFirst", "<ce><n>x</n></ce>", "{<ce>|[<n>]x[</n>]}"},
        Traducao{"BlockWithoutEndLosesItsOpening", "<ce>abc<n>", "abc[<n>]"},
        Traducao{"ClosingFormAloneIsSimple", "a</ce>b", "a[</ce>]b"},
        Traducao{"SameBlockDoesNotNest", "<ce>a<ce>b</ce>c</ce>", "{<ce>|ab}c[</ce>]"},
        Traducao{"IgnorarTagsKeepsContentLiterally", "<ignorar_tags><n>x</n></ignorar_tags>y",
                 "<n>x</n>y"},
        Traducao{"TwoBlocksInARow", "<ae>a</ae><ad>b</ad>", "{<ae>|a}{<ad>|b}"},
        Traducao{"ManyOpenBlocksAreAllDropped", "<ce><ce><ce>x", "x"}),
    test::NomeDoCaso{});

TEST_F(TagProcessorTest, InsertedBytesAreNeverScannedAgain) {
  processor.AoTraduzirTag = [](const std::string&) { return std::string("<n>"); };
  processor.AoTraduzirTagBloco = [](const std::string&, const std::string& conteudo) {
    return "<e>" + conteudo + "</ce>";
  };
  // The answer "<n>" is itself a known tag, so scanning it again would call the translator once
  // more.
  EXPECT_EQ(processor.TraduzirTexto("<e>"), "<n>");
  // The bar behind the block shows that scanning resumes right after the closing tag, not inside
  // the inserted text.
  EXPECT_EQ(processor.TraduzirTexto("<ce>x</ce>|"), "<e>x</ce>|");
}

TEST_F(TagProcessorTest, IgnorarTagsRemovesKnownTagsAndKeepsBlockContent) {
  processor.IgnorarTags = true;
  // "<n>" and "</n>" vanish, the block gives way to its content "a<e>b" with the inner tag
  // untouched, and the unknown "<foo>" stays.
  EXPECT_EQ(processor.TraduzirTexto("<n>x</n><ce>a<e>b</ce><foo>"), "xa<e>b<foo>");
}

TEST_F(TagProcessorTest, NothingChangesWhenTagsAreNotTranslated) {
  processor.TraduzirTags = false;
  EXPECT_EQ(processor.TraduzirTexto("<n>x</n><ce>a</ce>"), "<n>x</n><ce>a</ce>");
  // Literal text gets its "<" back even with translation switched off.
  EXPECT_EQ(processor.TraduzirTexto(TextoLiteral("<n>x")), "<n>x");
}

// Text made literal prints as written wherever it stands, and the tags
// around it still work: it opens no tag, closes no block, and a block's
// content gets its "<" back.
TEST_F(TagProcessorTest, LiteralTextPrintsItsTagsAsText) {
  // Mixes closings without an opening, an opening without an end and a tag in capitals; taken as
  // tags, they would change the output or end the surrounding block early.
  const std::string tags = TextoLiteral("</corte><E>x</e></ce><ce></qrcode>");
  EXPECT_EQ(processor.TraduzirTexto("<n>" + tags + "</n>"),
            "[<n>]</corte><E>x</e></ce><ce></qrcode>[</n>]");
  EXPECT_EQ(processor.TraduzirTexto("<ce>" + tags + "</ce>"),
            "{<ce>|</corte><E>x</e></ce><ce></qrcode>}");
  EXPECT_EQ(processor.TraduzirTexto("<qrcode>" + TextoLiteral("a<b") + "</qrcode>"),
            "{<qrcode>|a<b}");
  EXPECT_EQ(processor.TraduzirTexto("<ignorar_tags>" + tags + "</ignorar_tags>"),
            "</corte><E>x</e></ce><ce></qrcode>");
  // A literal "<" before a real tag is no stray opening of it.
  EXPECT_EQ(processor.TraduzirTexto(TextoLiteral("1 <") + "<n>"), "1 <[<n>]");
  processor.IgnorarTags = true;
  EXPECT_EQ(processor.TraduzirTexto("<n>" + tags + "</n>"), "</corte><E>x</e></ce><ce></qrcode>");
}

// Control characters would reach the printer as commands (ESC p opens the
// drawer): they print as blanks. Line breaks stay text.
TEST(TextoLiteralTest, ControlCharactersBecomeBlanks) {
  // The length 12 is given because the text holds a zero byte, which would otherwise end it. The
  // tab becomes a blank too, while 0xFA lies above the control range and is kept.
  EXPECT_EQ(TextoLiteral(std::string("a\x1Bp\x00\x19\xFA\tb\r\nc\b", 12)), "a p  \xFA b\r\nc ");
}

}  // namespace
}  // namespace bobinix
