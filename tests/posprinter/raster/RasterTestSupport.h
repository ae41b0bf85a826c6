#pragma once

#include <string>
#include <vector>

namespace bobinix::test {

// Bytes written as a list of values, for readable expectations.
inline std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) out += static_cast<char>(value);
  return out;
}

inline std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace bobinix::test
