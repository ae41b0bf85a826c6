#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bobinix::test {

// The messages of a device log, each line's "-- dd/mm hh:nn:ss:zzz " prefix
// checked and removed; a line without it is kept whole behind "NO TIME: ".
std::vector<std::string> deviceLogMessages(const std::filesystem::path& log);

}  // namespace bobinix::test
