#include <windows.h>

#include "platform/ServiceSignals.h"

namespace bobinix::platform {
namespace {

// Set by the console's control handler (which runs on a thread of its own);
// taken by wait. Windows has nothing like SIGHUP: no reload request.
HANDLE stopEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}

BOOL WINAPI recordStop(DWORD) {
  SetEvent(stopEvent());
  return TRUE;
}

}  // namespace

ServiceSignals::ServiceSignals() {
  stopEvent();
  SetConsoleCtrlHandler(recordStop, TRUE);
}

ServiceSignals::~ServiceSignals() {
  SetConsoleCtrlHandler(recordStop, FALSE);
}

ProcessSignal ServiceSignals::wait(std::chrono::milliseconds timeout) {
  const auto ms = static_cast<DWORD>(timeout.count() < 0 ? 0 : timeout.count());
  return WaitForSingleObject(stopEvent(), ms) == WAIT_OBJECT_0 ? ProcessSignal::stop
                                                               : ProcessSignal::none;
}

}  // namespace bobinix::platform
