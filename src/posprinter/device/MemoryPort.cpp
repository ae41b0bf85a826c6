#include "posprinter/device/MemoryPort.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "posprinter/device/PortReader.h"

namespace bobinix {

void MemoryPort::write(std::string_view bytes, const ChunkedSend& chunks) {
  chunks.send(
      bytes,
      [this](std::string_view chunk) {
        writes_.emplace_back(chunk.substr(0, takeAtMost_));
        return writes_.back().size();
      },
      ChunkedSend::Pauses::logged);
  if (!answers_.empty()) {
    arrived_ += answers_.front();
    answers_.pop_front();
  }
}

std::string MemoryPort::received() const {
  std::string bytes;
  for (const std::string& write : writes_) bytes += write;
  return bytes;
}

std::optional<std::string> MemoryPort::read(int timeoutMs, int count, std::string_view terminator) {
  return readAnswer([this](size_t maxBytes, int ms) { return readSome(maxBytes, ms); }, timeoutMs,
                    count, terminator);
}

// Nothing more will arrive: a wait for more lasts its whole time, as it does
// at a silent printer.
std::string MemoryPort::readSome(size_t maxBytes, int timeoutMs) {
  if (arrived_.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(timeoutMs, 0)));
    return {};
  }
  const size_t taken = std::min(maxBytes, arrived_.size());
  std::string bytes = arrived_.substr(0, taken);
  arrived_.erase(0, taken);
  return bytes;
}

}  // namespace bobinix
