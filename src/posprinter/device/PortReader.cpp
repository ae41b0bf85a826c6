/*
 * Collects an answer by calling ReadSome until a byte count, a first piece or a terminator is
 * reached. The two looping readers share one Deadline across their calls, so slow arrivals cannot
 * restart the timeout.
 */
#include "posprinter/device/PortReader.h"

#include <algorithm>
#include <chrono>

#include "format/Strings.h"

namespace bobinix {
namespace {

using Clock = std::chrono::steady_clock;

class Deadline {
 public:
  explicit Deadline(int timeoutMs) : end_(Clock::now() + std::chrono::milliseconds(timeoutMs)) {}
  int remainingMs() const {
    // Milliseconds are cut to whole numbers and never go below 0, so a late call asks for no wait
    // instead of a negative one.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
  }
  bool passed() const { return Clock::now() >= end_; }

 private:
  Clock::time_point end_;
};

constexpr size_t kPacketSize = 4096;

}  // namespace

std::optional<std::string> readCount(const ReadSome& readSome, size_t count, int timeoutMs) {
  const Deadline deadline(timeoutMs);
  std::string answer;
  while (answer.size() < count) {
    answer += readSome(std::min(count - answer.size(), kPacketSize), deadline.remainingMs());
    // Completeness is tested before time, so an answer finished by the last read is kept even if
    // the deadline has passed. A count of 0 returns empty text without reading.
    if (answer.size() < count && deadline.passed()) return std::nullopt;
  }
  return answer;
}

std::optional<std::string> readPacket(const ReadSome& readSome, int timeoutMs) {
  std::string packet = readSome(kPacketSize, timeoutMs);
  if (packet.empty()) return std::nullopt;
  return packet;
}

std::optional<std::string> readUntil(const ReadSome& readSome, std::string_view terminator,
                                     int timeoutMs) {
  const Deadline deadline(timeoutMs);
  std::string answer;
  // One byte at a time, so nothing after the terminator is taken from the port.
  while (!endsWith(answer, terminator)) {
    answer += readSome(1, deadline.remainingMs());
    if (!endsWith(answer, terminator) && deadline.passed()) return std::nullopt;
  }
  answer.resize(answer.size() - terminator.size());
  return answer;
}

}  // namespace bobinix
