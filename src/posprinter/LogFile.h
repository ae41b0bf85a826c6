#pragma once

// What the driver and its device write to their log files.

#include <string>
#include <string_view>

namespace bobinix {

// Control bytes as names ("[ESC]", "[LF]"), printable ASCII as it is, every
// other byte as its decimal value in brackets ("[199]").
std::string readableBytes(std::string_view bytes);

// Appends one line (CR LF ended) to a log file. A log that cannot be written
// must never stop printing, so failures are ignored.
void appendLogLine(std::string_view ansiFileName, std::string_view line);

}  // namespace bobinix
