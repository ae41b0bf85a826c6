/*
 * Turns SIGINT and SIGTERM into a flag that the program polls; nothing here sets it back to 0.
 */
#include <csignal>

#include "platform/StopSignal.h"

namespace bobinix::platform {
namespace {

volatile std::sig_atomic_t requested = 0;

extern "C" void recordStop(int) {
  requested = 1;
}

}  // namespace

void catchStopRequests() {
  struct sigaction action {};
  action.sa_handler = recordStop;
  sigemptyset(&action.sa_mask);
  // Without SA_RESTART, a blocking call that the signal interrupts can fail with EINTR, which lets
  // its caller look at the flag.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool stopRequested() {
  return requested != 0;
}

}  // namespace bobinix::platform
