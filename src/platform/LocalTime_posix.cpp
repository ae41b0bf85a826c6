/*
 * Reads the system clock and finds the local zone's UTC offset through the C library's time
 * functions.
 */
#include <sys/time.h>

#include <ctime>

#include "platform/LocalTime.h"

namespace bobinix::platform {

LocalTimeParts localNow() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm tm{};
  localtime_r(&tv.tv_sec, &tm);
  return {tm.tm_year + 1900,
          tm.tm_mon + 1,
          tm.tm_mday,
          tm.tm_hour,
          tm.tm_min,
          tm.tm_sec,
          static_cast<int>(tv.tv_usec / 1000)};
}

int utcOffsetMinutesAt(const LocalTimeParts& local) {
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  // Lets mktime decide whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return 0;
  // Converting back gives tm_gmtoff for that moment, in seconds: -10800 becomes -180 minutes.
  std::tm resolved{};
  localtime_r(&t, &resolved);
  return static_cast<int>(resolved.tm_gmtoff / 60);
}

}  // namespace bobinix::platform
