#pragma once

// Reads a printer byte stream command by command. A command that needs more
// bytes than the stream has raises StreamEnded, so that no command reads
// past the end.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bobinix::preview {

struct StreamEnded {};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const { return bytes_.size() - position_; }
  // The bytes from `start` up to the current position.
  std::string_view Since(std::size_t start) const {
    return bytes_.substr(start, position_ - start);
  }
  std::string_view From(std::size_t start) const { return bytes_.substr(start); }

  uint8_t Byte() {
    if (AtEnd()) throw StreamEnded{};
    return static_cast<uint8_t>(bytes_[position_++]);
  }
  // Two bytes, low byte first, as ESC/POS numbers are sent.
  int Word() {
    const int low = Byte();
    return low | Byte() << 8;
  }
  std::string_view Take(std::size_t count) {
    if (count > Remaining()) throw StreamEnded{};
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
  }
  // Up to and without the terminator, which is consumed.
  std::string_view TakeUntil(char terminator) {
    const std::size_t end = bytes_.find(terminator, position_);
    if (end == std::string_view::npos) throw StreamEnded{};
    const std::string_view taken = bytes_.substr(position_, end - position_);
    position_ = end + 1;
    return taken;
  }
  // What a declared size asks for, as far as the stream goes: a picture
  // cut short is drawn as far as it arrived.
  std::string_view TakeAtMost(std::size_t count) {
    return Take(count < Remaining() ? count : Remaining());
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

}  // namespace bobinix::preview
