#pragma once

// Pictures read and written by Windows' imaging component (WIC). Windows
// only: on Linux, libpng and libjpeg do this beside their callers.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace bobinix::platform {

class EImageCodecError : public Exception {
 public:
  using Exception::Exception;
};

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // R, G, B a pixel, rows top first
};

// A PNG or JPEG file as RGB, transparent parts laid on white. checkSize
// sees the size before any pixel is decoded and may throw to refuse it.
// EImageCodecError with the system's reason when the file cannot be read.
DecodedImage decodeImage(std::string_view bytes,
                         const std::function<void(uint32_t width, uint32_t height)>& checkSize);

// A PNG of one 8-bit palette index a pixel (rows top first) and its
// palette as 0xRRGGBB.
std::string encodePalettePng(int width, int height, const std::vector<uint8_t>& indices,
                             const std::vector<uint32_t>& palette);

}  // namespace bobinix::platform
