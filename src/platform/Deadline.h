#pragma once

// The moment a wait made of several steps must end by: each step waits only
// for what is left.

#include <chrono>
#include <optional>

namespace bobinix::platform {

class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Deadline(int timeoutMs) : end_(Clock::now() + std::chrono::milliseconds(timeoutMs)) {}
  // A wait with no limit.
  static Deadline never() { return Deadline(); }
  // timeoutMs from now, or no limit when it is 0 or less.
  static Deadline limitOrNone(int timeoutMs) {
    return timeoutMs > 0 ? Deadline(timeoutMs) : never();
  }

  bool passed() const { return end_ && Clock::now() >= *end_; }
  // What is left, 0 once passed; -1 for no limit (as poll takes it).
  int remainingMs() const {
    if (!end_) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*end_ - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
  }

 private:
  Deadline() = default;

  std::optional<Clock::time_point> end_;
};

}  // namespace bobinix::platform
