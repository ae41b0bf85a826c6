#pragma once

// Number masks:
//   "0"  a digit that is always written
//   "#"  a digit written only when significant
//   "."  the first one is the decimal point
//   ","  anywhere before the decimal point: thousands grouping on
// Any other character is copied as it stands. The value is rounded to the
// mask's decimals, half away from zero, as the decimal a person typed: 2.675
// with "0.00" gives 2.68 although the double is a hair below 2.675.

#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

struct NumberSeparators {
  char decimalPoint = ',';
  // Nothing: the digits are never grouped, whatever the mask says.
  std::optional<char> thousands = '.';
};

// Never fails: huge values are written in full, NaN and infinities as "NAN",
// "INF" and "-INF".
std::string formatNumber(double value, std::string_view mask, const NumberSeparators& separators);

// The shortest decimal text that reads back as the same double, with "." as
// the decimal point and never in exponent form: "1234.5", "0.1", "-3".
std::string shortestDecimalText(double value);

}  // namespace bobinix
