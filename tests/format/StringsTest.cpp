#include "format/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "base/Ansi.h"

namespace bobinix {
namespace {

TEST(Strings, TrimDropsBlanksAndControls) {
  EXPECT_EQ(trim("\t\r\n  a b \x01"), "a b");
  EXPECT_EQ(trimLeft("  a "), "a ");
  EXPECT_EQ(trimRight("  a \n"), "  a");
  EXPECT_EQ(trim("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is text
}

TEST(Strings, ReplaceAllNeverRescansReplacements) {
  EXPECT_EQ(replaceAll("&amp;lt;", "&amp;", "&"), "&lt;");
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
  // Replacements no longer than what they replace close the text up in place.
  EXPECT_EQ(replaceAll("<a xmlns=\"n\"><b xmlns=\"n\"/></a>", " xmlns=\"n\"", ""), "<a><b/></a>");
  EXPECT_EQ(replaceAll("xxabxxabxx", "xx", "y"), "yabyaby");
  EXPECT_EQ(replaceAll("aaaa", "aa", "b"), "bb");
}

// The search must find what a plain search finds, from every starting point:
// near misses on the needle's rarest byte, needles at either end, and texts
// shorter than the needle.
TEST(Strings, FindTextFindsWhatAPlainSearchFinds) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"<det nItem=\"1\"></det><det nItem=\"2\"></det>", "</det>"},
      {"<NF><NFe><NFe>x</NFe></NFe>", "</NFe>"},
      {"aNbNcN</NFe", "</NFe>"},
      {"Signature<Signature", "<Signature"},
      {"ab", "abc"},
      {"xxxx", "x"},
  };
  for (const auto& [texto, agulha] : casos) {
    for (size_t de = 0; de <= texto.size() + 1; ++de) {
      SCOPED_TRACE(std::string(agulha) + " from " + std::to_string(de));
      EXPECT_EQ(findText(texto, agulha, de), texto.find(agulha, de));
      const std::string maiusculas = upperAnsi(agulha);
      EXPECT_EQ(findText(upperAnsi(texto), maiusculas, de), upperAnsi(texto).find(maiusculas, de));
      EXPECT_EQ(findText(texto, maiusculas, de, true), upperAnsi(texto).find(maiusculas, de));
    }
  }
}

}  // namespace
}  // namespace bobinix
