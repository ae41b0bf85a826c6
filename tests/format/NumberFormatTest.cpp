#include "format/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>

#include "format/Convert.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  std::string expected;
};

TEST(NumberFormat, FormataNumeroBRMasks) {
  const MaskCase cases[] = {
      {1234.5, "", "1.234,50"},
      {900004019, "000,000,000", "900.004.019"},
      {4019, "000,000,000", "000.004.019"},
      {1234567.891, "#,##0.00", "1.234.567,89"},
      {0.5, "#,##0.00", "0,50"},
      {-1234.5, ",0.00", "-1.234,50"},
      {1234.5, "0.00", "1234,50"},
      {7, "0.000", "7,000"},
      // "#" decimals only when significant; no point without decimals.
      {5, "0.##", "5"},
      {5.5, "0.0#", "5,5"},
      {5.25, "0.0#", "5,25"},
      {0.5, "#.##", ",5"},
      // Other characters are copied where they stand.
      {1234.5, "-,0.00", "-1.234,50"},
      {1234.5, "+,0.00", "+1.234,50"},
      {12.5, "R$ ,0.00", "R$ 12,50"},
      {12.5, "0.00 un", "12,50 un"},
      // No integer placeholder: the integer digits go before the point.
      {12.5, ".00", "12,50"},
      // No placeholder at all: only the mask's own text.
      {12.5, "R$", "R$"},
      {-12.5, "", "-12,50"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(FormataNumeroBR(c.value, c.mask), c.expected) << c.value << " " << c.mask;
  }
}

TEST(NumberFormat, RoundsTheTypedDecimalHalfAwayFromZero) {
  const MaskCase cases[] = {
      // The doubles lie a hair below the decimals that were typed.
      {2.675, "0.00", "2,68"},
      {1.005, "0.00", "1,01"},
      {-2.675, "0.00", "-2,68"},
      {0.285, "0.00", "0,29"},
      // Noise of arithmetic: 1.1 x 1.15 is 1.265.
      {1.1 * 1.15, "0.00", "1,27"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-0.5, "0", "-1"},
      {2.674999, "0.00", "2,67"},
      {999.996, ",0.00", "1.000,00"},
      {9.9999, "0.000", "10,000"},
      {0.05, "0", "0"},
      // Rounded to zero, a negative value loses its sign.
      {-0.001, "0.00", "0,00"},
      {-0.0, "0.00", "0,00"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(FormataNumeroBR(c.value, c.mask), c.expected) << c.value << " " << c.mask;
  }
}

TEST(NumberFormat, ValuesBeyondSixtyFourBitsAndNonFinite) {
  EXPECT_EQ(FormataNumeroBR(1e20), "100.000.000.000.000.000.000,00");
  EXPECT_EQ(FormataNumeroBR(1.8e19, "0"), "18000000000000000000");
  const std::string huge = FormataNumeroBR(-1e300, "0");
  EXPECT_EQ(huge, "-1" + std::string(300, '0'));
  EXPECT_EQ(FormataNumeroBR(std::numeric_limits<double>::max(), "0").size(), 309u);
  EXPECT_EQ(FormataNumeroBR(std::numeric_limits<double>::denorm_min(), "0.00"), "0,00");
  EXPECT_EQ(FormataNumeroBR(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormataNumeroBR(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormataNumeroBR(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(NumberFormat, RandomValuesAndMasks) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  const std::string alphabet = "0#.,-R ";
  for (int round = 0; round < 2000; ++round) {
    const double value = mantissa(random) * std::pow(10.0, static_cast<int>(random() % 13));

    // The Brazilian text reads back as the value, to the cent.
    const std::string text = FormataNumeroBR(value);
    const double back = TextoParaNumero(replaceAll(text, ".", ""));
    EXPECT_NEAR(back, value, 0.005 + 1e-12 * std::fabs(value)) << text;

    // Every "0" of a mask writes a digit, whatever surrounds it.
    std::string mask(random() % 12, ' ');
    for (char& c : mask) c = alphabet[random() % alphabet.size()];
    const std::string masked = FormataNumeroBR(value, mask);
    EXPECT_GE(std::count_if(masked.begin(), masked.end(), isDigit),
              std::count(mask.begin(), mask.end(), '0'))
        << mask << " " << value << " " << masked;
  }
}

TEST(NumberFormat, MascaraDecimal) {
  EXPECT_EQ(MascaraDecimal(2, true), ",0.00");
  EXPECT_EQ(MascaraDecimal(3, false), "0.000");
  EXPECT_EQ(MascaraDecimal(0, true), "0");
  EXPECT_EQ(MascaraDecimal(-1, false), "0");
}

TEST(NumberFormat, NumeroComSeparador) {
  struct Case {
    double value;
    char point;
    const char* mask;
    std::string expected;
  };
  const Case cases[] = {
      {1234.5, '.', "0.00", "1234.50"},
      {1234567.5, ',', ",0.00", "1234567,50"},
      {2.675, '.', "0.00", "2.68"},
      // Empty mask: the shortest text that reads back as the same double.
      {1234.5, '.', "", "1234.5"},
      {2.5, ',', "", "2,5"},
      {100, '.', "", "100"},
      {0.1 + 0.2, '.', "", "0.30000000000000004"},
      {-3, '.', "", "-3"},
      {-0.0, '.', "", "0"},
      {1e21, '.', "", "1000000000000000000000"},
      {0.000001, '.', "", "0.000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumeroComSeparador(c.value, c.point, c.mask), c.expected) << c.value;
  }
}

// A numpunct that writes numbers the Brazilian way, as a machine set to
// Portuguese would.
class BrazilianPunct : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, SameTextWhateverTheLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale(), new BrazilianPunct));
  // Also the C library's locale, on machines that have it.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "pt_BR.UTF-8");

  EXPECT_EQ(FormataNumeroBR(1234.5), "1.234,50");
  EXPECT_EQ(NumeroComSeparador(1234.5, '.', "0.00"), "1234.50");
  EXPECT_EQ(NumeroComSeparador(1234.5, '.', ""), "1234.5");

  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previous);
}

}  // namespace
}  // namespace bobinix
