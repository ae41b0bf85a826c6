#include "format/Strings.h"

#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace bobinix
