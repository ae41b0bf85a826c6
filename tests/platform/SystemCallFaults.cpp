#include "SystemCallFaults.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "platform/posix/SystemCalls.h"

namespace bobinix::test {
namespace {

using platform::posix::SystemCalls;
using platform::posix::systemCalls;

// The table's entries are plain function pointers, so the plan they follow
// lives here; one SystemCallFaults at a time.
struct Plan {
  SystemCalls real;
  std::map<Call, std::deque<Fault>> planned;
  std::map<Call, Fault> standing;
  std::map<Call, int> counts;
  std::map<std::string, std::string> redirects;
};

Plan* activePlan = nullptr;

std::optional<Fault> nextFault(Call call) {
  ++activePlan->counts[call];
  std::deque<Fault>& planned = activePlan->planned[call];
  if (!planned.empty()) {
    const Fault fault = planned.front();
    planned.pop_front();
    return fault;
  }
  const auto standing = activePlan->standing.find(call);
  if (standing == activePlan->standing.end()) return std::nullopt;
  return standing->second;
}

// Runs a byte-moving call (write, read, send, recv) as its fault says; the
// size is its third argument.
template <Call call, auto SystemCalls::*entry, class... Args>
ssize_t moveBytes(int fd, Args... args) {
  auto arguments = std::make_tuple(fd, args...);
  if (const auto fault = nextFault(call)) {
    if (fault->error != 0) {
      errno = fault->error;
      return -1;
    }
    std::get<2>(arguments) = std::min(std::get<2>(arguments), fault->atMost);
  }
  return std::apply(activePlan->real.*entry, arguments);
}

// Runs a call that only succeeds or fails, as its fault says.
template <Call call, auto SystemCalls::*entry, class... Args>
int succeedOrFail(Args... args) {
  if (const auto fault = nextFault(call); fault && fault->error != 0) {
    errno = fault->error;
    return -1;
  }
  return (activePlan->real.*entry)(args...);
}

int faultyOpen(const char* path, int flags, mode_t mode) {
  const auto redirect = activePlan->redirects.find(path);
  const char* opened = redirect == activePlan->redirects.end() ? path : redirect->second.c_str();
  return succeedOrFail<Call::open, &SystemCalls::open>(opened, flags, mode);
}

int faultyPoll(pollfd* fds, nfds_t count, int timeoutMs) {
  if (const auto fault = nextFault(Call::poll)) {
    if (fault->timesOut) return 0;
    if (fault->error != 0) {
      errno = fault->error;
      return -1;
    }
  }
  return activePlan->real.poll(fds, count, timeoutMs);
}

}  // namespace

SystemCallFaults::SystemCallFaults() {
  if (activePlan != nullptr) throw std::logic_error("one SystemCallFaults at a time");
  activePlan = new Plan{systemCalls, {}, {}, {}, {}};
  systemCalls.open = faultyOpen;
  systemCalls.close = succeedOrFail<Call::close, &SystemCalls::close, int>;
  systemCalls.write = moveBytes<Call::write, &SystemCalls::write, const void*, size_t>;
  systemCalls.read = moveBytes<Call::read, &SystemCalls::read, void*, size_t>;
  systemCalls.send = moveBytes<Call::send, &SystemCalls::send, const void*, size_t, int>;
  systemCalls.recv = moveBytes<Call::recv, &SystemCalls::recv, void*, size_t, int>;
  systemCalls.poll = faultyPoll;
  systemCalls.connect =
      succeedOrFail<Call::connect, &SystemCalls::connect, int, const sockaddr*, socklen_t>;
  systemCalls.tcsetattr =
      succeedOrFail<Call::tcsetattr, &SystemCalls::tcsetattr, int, int, const termios*>;
}

SystemCallFaults::~SystemCallFaults() {
  systemCalls = activePlan->real;
  delete activePlan;
  activePlan = nullptr;
}

void SystemCallFaults::plan(Call call, std::initializer_list<Fault> faults) {
  activePlan->planned[call].insert(activePlan->planned[call].end(), faults);
}

void SystemCallFaults::always(Call call, Fault fault) {
  activePlan->standing[call] = fault;
}

void SystemCallFaults::redirect(const std::string& path, const std::string& instead) {
  activePlan->redirects[path] = instead;
}

int SystemCallFaults::count(Call call) const {
  const auto found = activePlan->counts.find(call);
  return found == activePlan->counts.end() ? 0 : found->second;
}

}  // namespace bobinix::test
