#pragma once

// Pictures loaded from PNG, JPEG or BMP files, before they become rasters.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

struct Picture {
  int width = 0;
  int height = 0;
  // Three bytes (R, G, B) per pixel, rows top first. Empty for a 1-bit BMP.
  std::vector<uint8_t> rgb;
  // The file itself when it is a 1-bit BMP: those are printed as they are.
  std::string monochromeBmp;
};

// Larger pictures are refused (EBxImage) before any pixel is decoded.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = 4096LL * 4096LL;

// The format is told by the file's signature. EBxImage for an unknown format
// or a damaged file.
Picture loadPicture(std::string_view bytes);
// EFileError when the file cannot be read.
Picture loadPictureFile(std::string_view ansiFileName);

}  // namespace bobinix
