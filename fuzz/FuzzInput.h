#pragma once

// Splits one fuzzer input into the arguments of the function under test.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace bobinix::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  // The text up to the next NUL byte (or the rest).
  std::string text() {
    const size_t end = rest_.find('\0');
    std::string piece(rest_.substr(0, end));
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return piece;
  }
  int number(int lowest, int highest) {
    if (rest_.empty()) return lowest;
    const auto byte = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return lowest + byte % (highest - lowest + 1);
  }
  bool flag() { return number(0, 1) == 1; }
  // Four bytes, any value: settings a user or a tag may set to anything.
  int32_t int32() { return takeBytes<int32_t>(); }
  // Eight bytes as a double: NaN, infinities and subnormals included.
  double real() { return takeBytes<double>(); }
  std::string rest() const { return std::string(rest_); }

 private:
  template <class T>
  T takeBytes() {
    T value{};
    const size_t count = rest_.size() < sizeof(T) ? rest_.size() : sizeof(T);
    if (count == 0) return value;  // an empty view may hold no pointer at all
    std::memcpy(&value, rest_.data(), count);
    rest_.remove_prefix(count);
    return value;
  }

  std::string_view rest_;
};

}  // namespace bobinix::fuzz
