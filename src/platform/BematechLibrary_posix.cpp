#include "platform/BematechLibrary.h"

namespace bobinix::platform {

// MP2032 exists for Windows only.
void bematechOpenAndClosePort(const std::string&) {}

}  // namespace bobinix::platform
