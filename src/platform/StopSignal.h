#pragma once

// A long-running command (the virtual printer) stops when the user or the
// service manager asks: Ctrl+C or SIGTERM on Linux.

namespace bobinix::platform {

// From now on, a stop request is recorded instead of ending the process.
void catchStopRequests();
bool stopRequested();

}  // namespace bobinix::platform
