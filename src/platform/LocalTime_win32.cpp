#include <windows.h>

#include "platform/LocalTime.h"

namespace bobinix::platform {
namespace {

// 100-nanosecond ticks since 1601.
long long ticksOf(const SYSTEMTIME& time) {
  FILETIME file{};
  if (!SystemTimeToFileTime(&time, &file)) return 0;
  return static_cast<long long>((ULONGLONG{file.dwHighDateTime} << 32) | file.dwLowDateTime);
}

}  // namespace

// Win32 calls only: the C runtime reads TZ its own way and gets zones wrong.
LocalTimeParts localNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

int utcOffsetMinutesAt(const LocalTimeParts& local) {
  SYSTEMTIME wall{};
  wall.wYear = static_cast<WORD>(local.year);
  wall.wMonth = static_cast<WORD>(local.month);
  wall.wDay = static_cast<WORD>(local.day);
  wall.wHour = static_cast<WORD>(local.hour);
  wall.wMinute = static_cast<WORD>(local.minute);
  wall.wSecond = static_cast<WORD>(local.second);
  SYSTEMTIME utc{};
  // The zone's rules for that year, daylight saving included.
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &wall, &utc)) return 0;
  constexpr long long kTicksPerMinute = 600'000'000;
  return static_cast<int>((ticksOf(wall) - ticksOf(utc)) / kTicksPerMinute);
}

}  // namespace bobinix::platform
