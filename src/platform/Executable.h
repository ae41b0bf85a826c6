#pragma once

#include <string>

namespace bobinix::platform {

// Full path of the running program, as Windows-1252 text. Where the system
// cannot tell, the program is taken to sit in the current folder.
std::string executablePath();

}  // namespace bobinix::platform
