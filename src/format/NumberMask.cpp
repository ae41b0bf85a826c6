/*
 * Turns a double into text, either laid out by a mask or as its shortest exact decimal. For a
 * mask, the value becomes a digit string with an exponent, is rounded on those digits, and is
 * split into integer and fraction strings that a writer drops into the placeholders. The mask has
 * to be read first, since it sets the decimals to round to, and the sign is settled last, on the
 * rounded digits. NaN and infinities leave before any of this.
 */
#include "format/NumberMask.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "format/Convert.h"

namespace bobinix {
namespace {

// A double holds 15 significant decimal digits for certain; reading it to 15
// digits gives back the decimal that was typed (2.675, not 2.67499999...) and
// also absorbs the noise of arithmetic (1.1 * 1.15 is 1.265, not 1.26499...).
constexpr int kSignificantDigits = 15;

// magnitude = 0.digits x 10^exponent; no leading or trailing zeros in digits,
// which is empty for zero.
struct DecimalDigits {
  std::string digits;
  long exponent = 0;
};

void dropTrailingZeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// 1234.5 prints as "1.23450000000000e+03"; dropping the point and the trailing zeros leaves
// "12345", and the exponent 3 becomes 4 because the point now stands before the first digit:
// 0.12345 x 10^4.
DecimalDigits toDecimalDigits(double magnitude) {
  DecimalDigits d;
  if (magnitude == 0) return d;
  // "d.dddddddddddddde+xx": locale-free, unlike printf.
  std::array<char, 40> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  const size_t e = text.find('e');
  d.digits = std::string(text.substr(0, 1)).append(text.substr(2, e - 2));
  d.exponent = tryStrToInt(text.substr(e + 1)).value_or(0) + 1;
  dropTrailingZeros(d);
  return d;
}

// Half away from zero: we work on the magnitude, so a 5 always rounds up.
void roundToDecimals(DecimalDigits& d, long decimals) {
  // How many leading digits survive. 2.675 to two decimals: digits "2675", exponent 1, so three
  // are kept and the fourth, "5", rounds "267" up to "268".
  const long keep = d.exponent + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies too far right to round up: 0.009 to one decimal is zero. At exactly 0 the
  // code below still decides, so 0.06 becomes 0.1.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const bool roundUp = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (roundUp) {
    size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') --i;
    // Nothing but nines was kept, or no digit at all: the carry makes a new leading 1. 9.995 to
    // two decimals goes from "999" with exponent 1 to "1" with exponent 2, which is 10.
    if (i == 0) {
      d.digits = "1";
      ++d.exponent;
    } else {
      d.digits.resize(i);
      ++d.digits[i - 1];
    }
  }
  dropTrailingZeros(d);
}

// Empty for values below 1, which is what lets "#.00" write 0.5 without a leading zero. Digits the
// string does not hold are zeros: "12" with exponent 4 gives "1200".
std::string integerDigits(const DecimalDigits& d) {
  if (d.exponent <= 0) return {};
  const auto count = static_cast<size_t>(d.exponent);
  std::string out = d.digits.substr(0, count);
  out.resize(count, '0');
  return out;
}

std::string fractionDigits(const DecimalDigits& d, size_t decimals) {
  std::string out(decimals, '0');
  for (size_t i = 0; i < decimals; ++i) {
    // Negative while still in the zeros after the point: 0.05 has digits "5" and exponent -1, so
    // the first decimal stays "0" and the second takes the "5".
    const long index = d.exponent + static_cast<long>(i);
    if (index >= 0 && index < static_cast<long>(d.digits.size())) {
      out[i] = d.digits[static_cast<size_t>(index)];
    }
  }
  return out;
}

bool isPlaceholder(char c) {
  return c == '0' || c == '#';
}

struct MaskLayout {
  size_t integerEnd = 0;  // the decimal point's index, or the mask's length
  bool hasPoint = false;
  bool grouping = false;
  size_t integerPlaceholders = 0;
  size_t integerMinimum = 0;  // placeholders from the first "0" on
  size_t decimalPlaceholders = 0;
  size_t decimalMinimum = 0;  // placeholders through the last "0"
};

// "#,##0.0#" yields four integer placeholders with a minimum of one, grouping on, and two decimals
// with a minimum of one. Without a point the second loop never runs, and a comma after the point
// does not switch grouping on.
MaskLayout readMask(std::string_view mask) {
  MaskLayout m;
  const size_t point = mask.find('.');
  m.hasPoint = point != std::string_view::npos;
  m.integerEnd = m.hasPoint ? point : mask.size();
  std::optional<size_t> firstZero;
  for (size_t i = 0; i < m.integerEnd; ++i) {
    const char c = mask[i];
    if (c == ',') m.grouping = true;
    if (c == '0' && !firstZero) firstZero = m.integerPlaceholders;
    if (isPlaceholder(c)) ++m.integerPlaceholders;
  }
  if (firstZero) m.integerMinimum = m.integerPlaceholders - *firstZero;
  for (size_t i = m.integerEnd + 1; i < mask.size(); ++i) {
    if (!isPlaceholder(mask[i])) continue;
    ++m.decimalPlaceholders;
    if (mask[i] == '0') m.decimalMinimum = m.decimalPlaceholders;
  }
  return m;
}

// Walks the mask once, putting the digits in the placeholders' places.
class MaskWriter {
 public:
  // Keeps references to the layout and the separators, so both must outlive the writer. The
  // counters are not reset, so one writer serves one number.
  MaskWriter(const MaskLayout& layout, const NumberSeparators& separators, std::string integer,
             std::string fraction)
      : layout_(layout),
        separators_(separators),
        integer_(std::move(integer)),
        fraction_(std::move(fraction)) {}

  std::string write(std::string_view mask, bool negative) {
    if (negative) out_ += '-';
    for (size_t i = 0; i < mask.size(); ++i) {
      if (i < layout_.integerEnd) {
        integerPart(mask[i]);
      } else if (i == layout_.integerEnd) {
        // Integer digits without a placeholder of their own go before the point.
        writeIntegerDigitsUpTo(integer_.size());
        // A fraction trimmed to nothing takes the point with it: 3 with "0.##" gives "3".
        if (!fraction_.empty()) out_ += separators_.decimalPoint;
      } else {
        fractionPart(mask[i]);
      }
    }
    return std::move(out_);
  }

 private:
  void integerPart(char c) {
    if (c == ',') return;
    if (!isPlaceholder(c)) {
      out_ += c;
      return;
    }
    // The first placeholder also takes the digits the mask has no room for.
    ++integerPlaceholdersSeen_;
    // Digits to hold back for the later placeholders. For 1234567 in "#,##0" the first placeholder
    // holds back three and writes four; for 12 the first two write nothing.
    const size_t placeholdersLeft = layout_.integerPlaceholders - integerPlaceholdersSeen_;
    if (integer_.size() > placeholdersLeft)
      writeIntegerDigitsUpTo(integer_.size() - placeholdersLeft);
  }

  void fractionPart(char c) {
    if (!isPlaceholder(c)) {
      out_ += c;
      return;
    }
    if (decimalPlaceholdersSeen_ < fraction_.size()) out_ += fraction_[decimalPlaceholdersSeen_];
    ++decimalPlaceholdersSeen_;
  }

  void writeIntegerDigitsUpTo(size_t count) {
    const bool grouping = layout_.grouping && separators_.thousands.has_value();
    for (; integerWritten_ < count; ++integerWritten_) {
      out_ += integer_[integerWritten_];
      const size_t digitsLeft = integer_.size() - integerWritten_ - 1;
      if (grouping && digitsLeft > 0 && digitsLeft % 3 == 0) out_ += *separators_.thousands;
    }
  }

  const MaskLayout& layout_;
  const NumberSeparators& separators_;
  const std::string integer_;
  const std::string fraction_;
  std::string out_;
  size_t integerWritten_ = 0;
  size_t integerPlaceholdersSeen_ = 0;
  size_t decimalPlaceholdersSeen_ = 0;
};

std::string nonFiniteText(double value) {
  // Tested first because NaN compares false with 0 and would come out as "INF".
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string formatNumber(double value, std::string_view mask, const NumberSeparators& separators) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  const MaskLayout layout = readMask(mask);
  DecimalDigits d = toDecimalDigits(std::fabs(value));
  roundToDecimals(d, static_cast<long>(layout.decimalPlaceholders));

  std::string integer = integerDigits(d);
  if (integer.size() < layout.integerMinimum) {
    integer.insert(0, layout.integerMinimum - integer.size(), '0');
  }
  std::string fraction = fractionDigits(d, layout.decimalPlaceholders);
  while (fraction.size() > layout.decimalMinimum && fraction.back() == '0') fraction.pop_back();

  // Taken after rounding: -0.001 with "0.00" has no digits left and is written as zero without a
  // sign.
  const bool negative = std::signbit(value) && !d.digits.empty();
  return MaskWriter(layout, separators, std::move(integer), std::move(fraction))
      .write(mask, negative);
}

std::string shortestDecimalText(double value) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  if (value == 0) return "0";  // also -0
  // The longest fixed-form double (the smallest subnormal) is 327 characters.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace bobinix
