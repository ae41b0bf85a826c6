#pragma once

// Bematech's printer library (MP2032), loaded at run time where it exists.
// Its absence never stops the program.

#include <string>

namespace bobinix::platform {

// Calls the library's "IniciaPorta" with the port name, then "FechaPorta",
// ignoring their results; nothing when the library is not there (always on
// Linux).
void bematechOpenAndClosePort(const std::string& ansiPort);

}  // namespace bobinix::platform
