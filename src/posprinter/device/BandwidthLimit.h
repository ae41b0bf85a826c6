#pragma once

#include <chrono>
#include <cstddef>

namespace bobinix {

// Keeps a port under a number of bytes per second: each write waits until the
// bytes written before it would have gone at that rate.
class BandwidthLimit {
 public:
  // Runs write, which returns how many bytes it wrote, at its turn.
  // bytesPerSecond 0 or less means no limit.
  template <class Write>
  size_t pace(int bytesPerSecond, Write&& write) {
    waitTurn(bytesPerSecond);
    const size_t written = write();
    sent(written, bytesPerSecond);
    return written;
  }

 private:
  void waitTurn(int bytesPerSecond) const;
  void sent(size_t bytes, int bytesPerSecond);

  std::chrono::steady_clock::time_point next_{};
};

}  // namespace bobinix
