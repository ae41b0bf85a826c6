#include "posprinter/device/PortReader.h"

#include <algorithm>

#include "format/Strings.h"
#include "platform/Deadline.h"

namespace bobinix {
namespace {

using platform::Deadline;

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

std::optional<std::string> readAnswer(const ReadSome& readSome, int timeoutMs, int count,
                                      std::string_view terminator) {
  if (count > 0) return readCount(readSome, static_cast<size_t>(count), timeoutMs);
  if (terminator.empty()) return readPacket(readSome, timeoutMs);
  return readUntil(readSome, terminator, timeoutMs);
}

}  // namespace bobinix
