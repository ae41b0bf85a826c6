/*
 * Checks a money type that stores a whole number of ten-thousandths, covering rounding, arithmetic
 * and range.
 */
#include "format/Currency.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/Errors.h"

namespace bobinix {
namespace {

TEST(Currency, ReadingRoundsHalfAwayFromZero) {
  // 1.00005 is 10000.5 ten-thousandths and becomes 10001; the negative value mirrors it as -10001,
  // where rounding half up would give -10000.
  const struct {
    double value;
    int64_t raw;
  } cases[] = {
      {10.5, 105000}, {1.00005, 10001}, {-1.00005, -10001}, {1.00004, 10000},
      {0.00015, 2},   {2.675, 26750},   {-0.00005, -1},     {123456789.1234, 1234567891234},
      {0.0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

TEST(Currency, ArithmeticAndComparison) {
  const Currency a = Currency::fromDouble(1.5);
  const Currency b = Currency::fromDouble(0.25);
  EXPECT_EQ((a + b).raw(), 17500);
  EXPECT_EQ((a - b).raw(), 12500);
  EXPECT_EQ((-a).raw(), -15000);
  EXPECT_LT(b, a);
  EXPECT_DOUBLE_EQ((a + b).toDouble(), 1.75);
}

TEST(Currency, ValuesThatDoNotFitRaise) {
  // NaN and infinity have no integer form, and 1e300 is beyond what raw can hold.
  EXPECT_THROW(Currency::fromDouble(1e300), EConvertError);
  EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()), EConvertError);
  EXPECT_THROW(Currency::fromDouble(-std::numeric_limits<double>::infinity()), EConvertError);
}

}  // namespace
}  // namespace bobinix
