/*
 * Checks the conversions from text to numbers, which allow blanks around the number but nothing
 * else beside it. On bad text strToInt and strToFloat throw EConvertError, while tryStrToInt and
 * tryStrToFloat give an empty result.
 */
#include "format/Convert.h"

#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

TEST(Convert, StrictIntegers) {
  EXPECT_EQ(strToInt("42"), 42);
  EXPECT_EQ(strToInt(" -7 "), -7);
  EXPECT_EQ(strToInt("+7"), 7);
  EXPECT_EQ(strToInt("2147483647"), 2147483647);
  EXPECT_EQ(strToInt64("9223372036854775807"), INT64_MAX);
  // 2147483648 is one above the largest int: it is refused, not wrapped round to a negative
  // number.
  for (const char* bad : {"", " ", "8,5", "1.0", "12a", "--1", "+-1", "+", "2147483648", "0x10"}) {
    EXPECT_THROW(strToInt(bad), EConvertError) << bad;
  }
  EXPECT_EQ(test::errorMessage<EConvertError>([] { strToInt("8,5"); }),
            ansi("'8,5' não é um valor inteiro válido"));
}

TEST(Convert, IntegersWithinARange) {
  // Both limits belong to the range: 31 passes and 32 does not.
  EXPECT_EQ(tryStrToInt(" 31 ", 0, 31), 31);
  EXPECT_EQ(tryStrToInt("+0", 0, 31), 0);
  EXPECT_EQ(tryStrToInt("-2147483648"), INT32_MIN);
  for (const char* fora : {"32", "-1", "", "3a", "2147483648"}) {
    EXPECT_FALSE(tryStrToInt(fora, 0, 31)) << fora;
  }
  EXPECT_FALSE(tryStrToInt("2147483648"));
}

TEST(Convert, StrictFloats) {
  EXPECT_DOUBLE_EQ(strToFloat("10.5"), 10.5);
  EXPECT_DOUBLE_EQ(strToFloat(" -1e3 "), -1000.0);
  EXPECT_DOUBLE_EQ(strToFloat(".5"), 0.5);
  EXPECT_DOUBLE_EQ(strToFloat("5."), 5.0);
  // The decimal sign is a point whatever the language, and at least one digit is needed beside it.
  // 1e999 is too large for a double and is refused instead of becoming infinity.
  for (const char* bad : {"", "10,5", "1.2.3", "inf", "nan", "1e", "e5", ".", "1e999", "+"}) {
    EXPECT_FALSE(tryStrToFloat(bad)) << bad;
  }
  EXPECT_THROW(strToFloat("abc"), EConvertError);
}

}  // namespace
}  // namespace bobinix
