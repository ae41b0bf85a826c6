#pragma once

// Numbers inside ESC/POS commands are little-endian: low byte first.

#include <cstdint>
#include <string>

namespace bobinix {

inline std::string DoisBytesLE(uint32_t valor) {
  return {static_cast<char>(valor & 0xFF), static_cast<char>((valor >> 8) & 0xFF)};
}

inline std::string QuatroBytesLE(uint32_t valor) {
  return DoisBytesLE(valor & 0xFFFF) + DoisBytesLE(valor >> 16);
}

inline char Byte(uint32_t valor) {
  return static_cast<char>(valor & 0xFF);
}

}  // namespace bobinix
