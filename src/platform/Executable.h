#pragma once

#include <optional>
#include <string>

namespace bobinix::platform {

// Full path of the running program, as Windows-1252 text. Where the system
// cannot tell, the program is taken to sit in the current folder.
std::string executablePath();

// The four-part file version of a program's version resource ("1.0.0.0");
// nothing when it has none (always on Linux, where the version is compiled
// in).
std::optional<std::string> fileVersion(const std::string& ansiPath);

}  // namespace bobinix::platform
