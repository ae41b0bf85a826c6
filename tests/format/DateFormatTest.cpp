/*
 * Checks the formatting of day-count dates through masks, including the default mask and very
 * early dates.
 */
#include "format/DateFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Errors.h"

namespace bobinix {
namespace {

TEST(DateFormat, FormataDataHoraBRMasks) {
  const DateTime sale = encodeDateTime({2019, 1, 31, 23, 5, 9, 87});
  struct Case {
    const char* mask;
    std::string expected;
  };
  // An empty mask gives the full default form. In yyyymmddhhmmss the first mm is the month, 01,
  // and the second the minute, 05. A single D isn't a mask code and stays as text.
  const Case cases[] = {
      {"", "31/01/2019 23:05:09"},
      {"DD/MM/YYYY - hh:nn:ss", "31/01/2019 - 23:05:09"},
      {"dd/mm/yyyy HH:NN:SS", "31/01/2019 23:05:09"},
      // MM after hh is the minute, with or without characters between.
      {"hh:mm", "23:05"},
      {"yyyymmddhhmmss", "20190131230509"},
      {"DD/MM hh:MM", "31/01 23:05"},
      {"dd/mm/yy hh:nn:ss:zzz", "31/01/19 23:05:09:087"},
      {"Dia D: DD", "Dia D: 31"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormataDataHoraBR(sale, c.mask), c.expected) << c.mask;
}

TEST(DateFormat, EdgesOfTheDayCount) {
  EXPECT_EQ(FormataDataHoraBR(0), "30/12/1899 00:00:00");
  EXPECT_EQ(FormataDataHoraBR(encodeDate(5, 3, 7), "DD/MM/YYYY"), "07/03/0005");
  EXPECT_EQ(FormataDataHoraBR(encodeDateTime({1850, 6, 15, 6, 30, 0, 0})), "15/06/1850 06:30:00");
  // A day count this large lies past the supported years, so it raises instead of printing
  // nonsense.
  EXPECT_THROW(FormataDataHoraBR(1e9), EConvertError);
}

}  // namespace
}  // namespace bobinix
