#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "posprinter/device/OutputPort.h"

namespace bobinix {

// A printer kept in memory, for tests: it keeps every write as it took it
// and answers each write with the next answer a test queued, to be read
// back. A device uses it in place of the port its name chose
// (TBxDevice::SetOutputPort).
class MemoryPort final : public OutputPort {
 public:
  void open() override { open_ = true; }
  void close() override { open_ = false; }
  void write(std::string_view bytes, const ChunkedSend& chunks) override;
  std::optional<std::string> read(int timeoutMs, int count, std::string_view terminator) override;
  // Drops the answers that have arrived, not those still to come.
  void purge() override { arrived_.clear(); }

  bool isOpen() const { return open_; }
  // The bytes of each write attempt the port took, in order (empty when it
  // took nothing).
  const std::vector<std::string>& writes() const { return writes_; }
  // Everything the port took.
  std::string received() const;

  // The answer to the next write not yet answered.
  void answer(std::string bytes) { answers_.push_back(std::move(bytes)); }
  // A printer whose buffer fills: each write takes at most this many bytes
  // (0: none at all).
  void takeAtMost(size_t bytes) { takeAtMost_ = bytes; }

 private:
  std::string readSome(size_t maxBytes, int timeoutMs);

  bool open_ = false;
  std::vector<std::string> writes_;
  std::deque<std::string> answers_;
  std::string arrived_;
  size_t takeAtMost_ = std::numeric_limits<size_t>::max();
};

}  // namespace bobinix
