/*
 * Checks date-times kept as one double, whose whole part counts days from 30 December 1899 and
 * whose fraction is the time of day. The encode functions build the number from its parts and
 * decodeDateTime takes it apart again; both throw EConvertError outside the years 1 to 9999. The
 * last tests depend on the machine, on its time zone and its clock.
 */
#include "format/DateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Errors.h"
#include "support/FusoHorario.h"
#include "support/Wine.h"

namespace bobinix {
namespace {

TEST(DateTime, DayCountStartsAt18991230) {
  EXPECT_DOUBLE_EQ(encodeDate(1899, 12, 30), 0.0);
  EXPECT_DOUBLE_EQ(encodeDate(1900, 1, 1), 2.0);
  EXPECT_DOUBLE_EQ(encodeDate(2019, 1, 31), 43496.0);
  EXPECT_DOUBLE_EQ(encodeDate(1, 1, 1), -693593.0);
  EXPECT_DOUBLE_EQ(encodeDate(9999, 12, 31), 2958465.0);
  EXPECT_DOUBLE_EQ(encodeTime(12, 0, 0), 0.5);
}

TEST(DateTime, DatesThatDoNotExistRaise) {
  // 2019 is not a leap year, so 29 February fails here and passes for 2020 below. Years 0 and
  // 10000 lie just outside the range.
  const int bad[][3] = {{2019, 2, 29}, {2019, 2, 31}, {2019, 13, 1}, {2019, 0, 1},
                        {2019, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2019, 1, 0}};
  for (const auto& d : bad) {
    EXPECT_THROW(encodeDate(d[0], d[1], d[2]), EConvertError) << d[0] << "-" << d[1] << "-" << d[2];
  }
  EXPECT_NO_THROW(encodeDate(2020, 2, 29));
  EXPECT_THROW(encodeTime(24, 0, 0), EConvertError);
  EXPECT_THROW(encodeTime(0, 60, 0), EConvertError);
  EXPECT_THROW(encodeTime(0, 0, 60), EConvertError);
}

TEST(DateTime, EncodeDecodeRoundTrip) {
  // The 1850 row lies before day zero, so its day count is negative and the time must still come
  // back as 06:30. The 999 milliseconds would expose a fraction cut short or rounded up to the
  // next day.
  const DateTimeParts samples[] = {{2019, 1, 31, 23, 59, 59, 999}, {1899, 12, 30, 0, 0, 0, 0},
                                   {1850, 6, 15, 6, 30, 0, 0},     {2024, 2, 29, 12, 0, 1, 0},
                                   {1, 1, 1, 0, 0, 0, 0},          {9999, 12, 31, 23, 59, 59, 0}};
  for (const auto& p : samples) {
    const DateTimeParts back = decodeDateTime(encodeDateTime(p));
    EXPECT_EQ(back.year, p.year);
    EXPECT_EQ(back.month, p.month);
    EXPECT_EQ(back.day, p.day);
    EXPECT_EQ(back.hour, p.hour);
    EXPECT_EQ(back.minute, p.minute);
    EXPECT_EQ(back.second, p.second);
    EXPECT_EQ(back.millisecond, p.millisecond);
  }
  // Far beyond 2958465, the last day that can be encoded.
  EXPECT_THROW(decodeDateTime(1e12), EConvertError);
  // Days are numbered from Sunday as 1.
  EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 14)), 2);  // a Monday
}

TEST(DateTime, UtcOffsetFollowsTheMachineZone) {
  const test::FusoHorario zone("America/Sao_Paulo");
  if (!zone.ativo()) GTEST_SKIP() << test::kFusoDaMaquina;
  // July has no daylight saving time, so this holds under Wine too and is checked before the skip
  // below.
  EXPECT_EQ(utcOffsetMinutes(encodeDateTime({2019, 7, 1, 12, 0, 0, 0})), -180);
  if (test::runningUnderWine())
    GTEST_SKIP() << "o wine troca America/Sao_Paulo por um fuso do Windows sem o horário de "
                    "verão que o Brasil teve até 2019";
  // Brazil kept daylight saving time until 2019.
  EXPECT_EQ(utcOffsetMinutes(encodeDateTime({2018, 12, 1, 12, 0, 0, 0})), -120);
}

TEST(DateTime, NowIsToday) {
  const DateTimeParts p = decodeDateTime(now());
  EXPECT_GE(p.year, 2024);
}

}  // namespace
}  // namespace bobinix
