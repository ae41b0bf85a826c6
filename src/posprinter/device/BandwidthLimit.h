#pragma once

#include <chrono>
#include <cstddef>

namespace bobinix {

// Keeps a port under a number of bytes per second: each write waits until the
// bytes written before it would have gone at that rate.
class BandwidthLimit {
 public:
  // Call before writing; bytesPerSecond 0 or less means no limit.
  void waitTurn(int bytesPerSecond) const;
  // Call after writing `bytes`.
  void sent(size_t bytes, int bytesPerSecond);

 private:
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace bobinix
