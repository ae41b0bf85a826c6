#pragma once

#include "platform/Deadline.h"

namespace bobinix::platform::posix {

// Waits until the descriptor is ready for the events or the deadline passes,
// waiting again for what is left when a signal interrupts. The events seen,
// 0 when the deadline passed first, -1 on an error (in errno).
int pollUntil(int fd, short events, const Deadline& deadline);

}  // namespace bobinix::platform::posix
