#pragma once

// The machine's clock and time zone.

namespace bobinix::platform {

struct LocalTimeParts {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
  int millisecond;
};

LocalTimeParts localNow();
// Minutes east of UTC of the local zone at that local wall-clock time.
int utcOffsetMinutesAt(const LocalTimeParts& local);

}  // namespace bobinix::platform
