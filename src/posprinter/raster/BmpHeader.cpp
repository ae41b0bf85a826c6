/*
 * Recognises a BMP and reads its little-endian header fields at fixed offsets from the start of
 * the file.
 */
#include "posprinter/raster/BmpHeader.h"

namespace bobinix {

bool looksLikeBmp(std::string_view bytes) {
  return bytes.size() >= kBmpHeaderSize && bytes.substr(0, 2) == "BM";
}

uint16_t readLe16(std::string_view bytes, size_t offset) {
  const auto byte = [&](size_t i) {
    // Going through uint8_t stops a byte such as 0x80 from being sign-extended.
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset + i]));
  };
  return static_cast<uint16_t>(byte(0) | (byte(1) << 8));
}

uint32_t readLe32(std::string_view bytes, size_t offset) {
  return readLe16(bytes, offset) | (static_cast<uint32_t>(readLe16(bytes, offset + 2)) << 16);
}

BmpHeader readBmpHeader(std::string_view bytes) {
  BmpHeader header;
  // No lengths are checked here, so looksLikeBmp must have accepted the bytes first.
  header.dataOffset = readLe32(bytes, 10);
  header.infoSize = readLe32(bytes, 14);
  header.width = static_cast<int32_t>(readLe32(bytes, 18));
  // The sign is kept because a negative height marks top-down rows.
  header.height = static_cast<int32_t>(readLe32(bytes, 22));
  header.planes = readLe16(bytes, 26);
  header.bitCount = readLe16(bytes, 28);
  header.compression = readLe32(bytes, 30);
  header.imageSize = readLe32(bytes, 34);
  header.colorsUsed = readLe32(bytes, 46);
  return header;
}

}  // namespace bobinix
