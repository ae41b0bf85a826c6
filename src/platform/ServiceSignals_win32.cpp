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

// Set when the service is done, so a closing console can wait for it.
HANDLE stoppedEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}

// The few seconds Windows grants a handler of a closing console.
constexpr DWORD kEsperaAoFechar = 4500;

BOOL WINAPI recordStop(DWORD kind) {
  SetEvent(stopEvent());
  // After a close, logoff or shutdown Windows ends the process as soon as
  // this returns: the job under way finishes first.
  if (kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT) {
    WaitForSingleObject(stoppedEvent(), kEsperaAoFechar);
  }
  return TRUE;
}

}  // namespace

ServiceSignals::ServiceSignals() {
  stopEvent();
  stoppedEvent();
  SetConsoleCtrlHandler(recordStop, TRUE);
}

ServiceSignals::~ServiceSignals() {
  SetEvent(stoppedEvent());
  SetConsoleCtrlHandler(recordStop, FALSE);
}

ProcessSignal ServiceSignals::wait(std::chrono::milliseconds timeout) {
  const auto ms = static_cast<DWORD>(timeout.count() < 0 ? 0 : timeout.count());
  return WaitForSingleObject(stopEvent(), ms) == WAIT_OBJECT_0 ? ProcessSignal::stop
                                                               : ProcessSignal::none;
}

}  // namespace bobinix::platform
