#pragma once

#include <string>

namespace bobinix::platform {

// The error of the last failed system call.
int lastSystemError();
// Portuguese text of a system error code (the words Windows uses for the
// common ones), as Windows-1252.
std::string systemErrorMessage(int code);

}  // namespace bobinix::platform
