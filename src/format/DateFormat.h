#pragma once

// Date-time text for documents: "/" between date parts and ":" between time
// parts, whatever the machine's locale says.

#include <string>
#include <string_view>

#include "format/DateTime.h"

namespace bobinix {

// Fields, in any letter case: DD day, MM month, YYYY year, YY two-digit year,
// hh hour (0-23), nn minute, ss second, zzz millisecond. An MM that follows hh
// is the minute ("hh:mm"). Any other character is copied. An empty mask means
// "DD/MM/YYYY hh:nn:ss". A zero date-time is 30/12/1899, the day the count
// starts from; a value outside years 1 to 9999 raises EConvertError.
std::string FormataDataHoraBR(DateTime valor, std::string_view mascara = "");

}  // namespace bobinix
