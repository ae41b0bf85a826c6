/*
 * Converts between calendar fields and day counts held in a double. Encoding checks the fields,
 * counts days with std::chrono and adds the time as a fraction of a day; decoding undoes this in
 * whole milliseconds. dayOfWeek and utcOffsetMinutes go through decodeDateTime, and so share its
 * rounding and its range error, while datePart and timePart work on the bare number.
 */
#include "format/DateTime.h"

#include <chrono>
#include <cmath>
#include <string>

#include "base/Errors.h"
#include "format/NumberMask.h"
#include "platform/LocalTime.h"

namespace bobinix {
namespace {

using namespace std::chrono;

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kEpochOffset = -25569;  // 1899-12-30 counted from 1970-01-01
// 0001-01-01 and 9999-12-31 as day counts: dates have years 1 to 9999.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;

bool validDate(int y, int m, int d) {
  if (y < 1 || y > 9999) return false;
  // ok() knows month lengths and leap years: 29/02/2024 exists, 29/02/2023 does not.
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  return m >= 1 && m <= 12 && d >= 1 && ymd.ok();
}

}  // namespace

// On failure result keeps the value it had.
bool tryEncodeDate(int year_, int month_, int day_, DateTime& result) {
  if (!validDate(year_, month_, day_)) return false;
  const sys_days days{year_month_day{year{year_}, month{static_cast<unsigned>(month_)},
                                     day{static_cast<unsigned>(day_)}}};
  // Moves the count from 1970 to 1899: 1970-01-01 is day 0 for chrono and becomes 25569 here.
  result = static_cast<double>(days.time_since_epoch().count() - kEpochOffset);
  return true;
}

DateTime encodeDate(int year_, int month_, int day_) {
  DateTime result = 0;
  if (!tryEncodeDate(year_, month_, day_, result)) throw EConvertError::dateEncode();
  return result;
}

bool tryEncodeTime(int hour, int minute, int second, int millisecond, DateTime& result) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return false;
  }
  // Noon gives 43200000 ms, which divided by 86400000 is 0.5. The largest value, 86399999, fits a
  // 32-bit long.
  const long ms = ((hour * 60L + minute) * 60L + second) * 1000L + millisecond;
  result = static_cast<double>(ms) / kMillisecondsPerDay;
  return true;
}

DateTime encodeTime(int hour, int minute, int second, int millisecond) {
  DateTime result = 0;
  if (!tryEncodeTime(hour, minute, second, millisecond, result)) throw EConvertError::timeEncode();
  return result;
}

DateTime encodeDateTime(const DateTimeParts& p) {
  const DateTime date = encodeDate(p.year, p.month, p.day);
  const DateTime time = encodeTime(p.hour, p.minute, p.second, p.millisecond);
  // Before 1899-12-30 the fraction still counts forward from midnight.
  return date < 0 ? date - time : date + time;
}

DateTimeParts decodeDateTime(DateTime value) {
  // Must come before the cast to long, which is undefined for NaN or a value too large. The upper
  // limit is the day after the last one, so that times on 9999-12-31 still pass.
  if (!std::isfinite(value) || value < kFirstDay || value >= kLastDay + 1) {
    throw EConvertError::outOfRange(shortestDecimalText(value));
  }
  auto wholeDays = static_cast<long>(std::trunc(value));
  // Rounding to whole milliseconds absorbs the binary noise of the fraction; truncating could show
  // a time one millisecond early.
  auto ms = std::llround(std::fabs(value - static_cast<double>(wholeDays)) * kMillisecondsPerDay);
  if (ms >= static_cast<long long>(kMillisecondsPerDay)) {
    ms -= static_cast<long long>(kMillisecondsPerDay);
    wholeDays += value < 0 ? -1 : 1;
  }
  const year_month_day ymd{sys_days{days{wholeDays + kEpochOffset}}};
  DateTimeParts p;
  p.year = static_cast<int>(ymd.year());
  p.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  p.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  p.millisecond = static_cast<int>(ms % 1000);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.hour = static_cast<int>(ms / 3600000);
  return p;
}

int dayOfWeek(DateTime value) {
  const DateTimeParts p = decodeDateTime(value);
  const sys_days days{year_month_day{year{p.year}, month{static_cast<unsigned>(p.month)},
                                     day{static_cast<unsigned>(p.day)}}};
  // c_encoding counts from Sunday as 0. Day zero, 1899-12-30, was a Saturday and gives 7.
  return static_cast<int>(weekday{days}.c_encoding()) + 1;
}

DateTime datePart(DateTime value) {
  // Truncates toward zero on purpose: -1.25 is 06:00 on day -1, and floor would give day -2.
  return std::trunc(value);
}

DateTime timePart(DateTime value) {
  // The sign is dropped because the fraction counts forward from midnight on negative days too:
  // -1.25 gives 0.25.
  return std::fabs(value - std::trunc(value));
}

DateTime now() {
  const platform::LocalTimeParts t = platform::localNow();
  return encodeDateTime({t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond});
}

int utcOffsetMinutes(DateTime localTime) {
  const DateTimeParts p = decodeDateTime(localTime);
  // Milliseconds are passed as 0; only the time down to the second goes into the lookup.
  return platform::utcOffsetMinutesAt({p.year, p.month, p.day, p.hour, p.minute, p.second, 0});
}

}  // namespace bobinix
