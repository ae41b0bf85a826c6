#pragma once

// Date-times are day counts: days since 1899-12-30, with the time of day as
// the fraction (0.5 is noon). Zero is "no date".

namespace bobinix {

using DateTime = double;

struct DateTimeParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// Years 1 to 9999; a date that does not exist raises EConvertError.
DateTime encodeDate(int year, int month, int day);
bool tryEncodeDate(int year, int month, int day, DateTime& result);
// Hours 0 to 23, minutes and seconds 0 to 59, milliseconds 0 to 999.
DateTime encodeTime(int hour, int minute, int second, int millisecond = 0);
bool tryEncodeTime(int hour, int minute, int second, int millisecond, DateTime& result);
DateTime encodeDateTime(const DateTimeParts& parts);

// Raises EConvertError for a value outside years 1 to 9999 (or not finite).
DateTimeParts decodeDateTime(DateTime value);
// Day of the week, 1 = Sunday to 7 = Saturday.
int dayOfWeek(DateTime value);

DateTime datePart(DateTime value);
DateTime timePart(DateTime value);

// The machine's local clock.
DateTime now();
// Offset of the machine's time zone from UTC, in minutes, at a local date-time
// (-180 in São Paulo): what fiscal timestamps such as dhEmi carry.
int utcOffsetMinutes(DateTime localTime);

}  // namespace bobinix
