/*
 * Spaces writes by sleeping until a steady-clock deadline set after the previous write.
 */
#include "posprinter/device/BandwidthLimit.h"

#include <thread>

namespace bobinix {

void BandwidthLimit::waitTurn(int bytesPerSecond) const {
  if (bytesPerSecond > 0) std::this_thread::sleep_until(next_);
}

void BandwidthLimit::sent(size_t bytes, int bytesPerSecond) {
  if (bytesPerSecond <= 0) return;
  // 1000 bytes at 2000 bytes per second give 500000 microseconds.
  const auto duration =
      std::chrono::microseconds(static_cast<long long>(bytes) * 1'000'000 / bytesPerSecond);
  next_ = std::chrono::steady_clock::now() + duration;
}

}  // namespace bobinix
