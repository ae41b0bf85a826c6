#pragma once

// The loyalty log of a test folder, read back entry by entry.

#include <filesystem>
#include <string>
#include <vector>

namespace bobinix::test {

// The messages of the day's log (09/08/2024) in the folder, without the
// header and the time stamps; a message with line breaks stays one entry.
// Empty when there is no log.
std::vector<std::string> EntradasDoLog(const std::filesystem::path& pasta);

}  // namespace bobinix::test
