#include <windows.h>

#include <atomic>

#include "platform/StopSignal.h"

namespace bobinix::platform {
namespace {

std::atomic<bool> requested{false};

BOOL WINAPI recordStop(DWORD) {
  requested = true;
  return TRUE;
}

}  // namespace

// Ctrl+C, Ctrl+Break and the console window's close box.
void catchStopRequests() {
  SetConsoleCtrlHandler(recordStop, TRUE);
}

bool stopRequested() {
  return requested;
}

}  // namespace bobinix::platform
