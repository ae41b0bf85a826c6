/*
 * Blocks SIGTERM, SIGINT and SIGHUP when the object is built and takes them synchronously in wait.
 * One helper builds the set for blocking, waiting and unblocking, so the three agree.
 */
#include <signal.h>

#include <cerrno>
#include <ctime>

#include "platform/ServiceSignals.h"

namespace bobinix::platform {
namespace {

sigset_t serviceSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

ServiceSignals::ServiceSignals() {
  const sigset_t set = serviceSignals();
  sigprocmask(SIG_BLOCK, &set, nullptr);
  // A log reader that went away must not end the service.
  ::signal(SIGPIPE, SIG_IGN);
}

ServiceSignals::~ServiceSignals() {
  const sigset_t set = serviceSignals();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

ProcessSignal ServiceSignals::wait(std::chrono::milliseconds timeout) {
  const sigset_t set = serviceSignals();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
  // tv_nsec must stay below one second, so the timeout is split: 1500 ms gives 1 s and 500 *
  // 1'000'000 ns.
  const timespec limit{static_cast<time_t>(seconds.count()),
                       static_cast<long>((timeout - seconds).count() * 1'000'000)};
  int signal = -1;
  // A handler for some other signal can interrupt the wait, which says nothing about the three
  // awaited here.
  do {
    signal = sigtimedwait(&set, nullptr, &limit);
  } while (signal < 0 && errno == EINTR);
  if (signal == SIGHUP) return ProcessSignal::reload;
  if (signal == SIGTERM || signal == SIGINT) return ProcessSignal::stop;
  return ProcessSignal::none;
}

}  // namespace bobinix::platform
