#pragma once

// The fields of a Windows BMP header that the readers use.

#include <cstdint>
#include <string_view>

namespace bobinix {

struct BmpHeader {
  uint32_t dataOffset = 0;   // offset 10
  uint32_t infoSize = 0;     // offset 14
  int32_t width = 0;         // offset 18
  int32_t height = 0;        // offset 22; negative rows are stored top-down
  uint16_t planes = 0;       // offset 26
  uint16_t bitCount = 0;     // offset 28
  uint32_t compression = 0;  // offset 30
  uint32_t imageSize = 0;    // offset 34
  uint32_t colorsUsed = 0;   // offset 46
};

inline constexpr size_t kBmpHeaderSize = 54;  // file header and BITMAPINFOHEADER

// Starts with "BM" and holds a whole header.
bool looksLikeBmp(std::string_view bytes);
// Reads the fields; the caller has checked looksLikeBmp.
BmpHeader readBmpHeader(std::string_view bytes);

uint16_t readLe16(std::string_view bytes, size_t offset);
uint32_t readLe32(std::string_view bytes, size_t offset);

}  // namespace bobinix
