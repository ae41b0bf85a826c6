#pragma once

#include "platform/SocketIo.h"

namespace bobinix::platform::posix {

// The calls on a connected, non-blocking socket descriptor, made through
// SystemCalls (where tests inject faults).
SocketIo socketIo(int fd);

}  // namespace bobinix::platform::posix
