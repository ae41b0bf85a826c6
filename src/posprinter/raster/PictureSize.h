#pragma once

#include <cstdint>

namespace bobinix {

// Within kMaxPictureSide and kMaxPicturePixels.
bool pictureSizeAllowed(int64_t width, int64_t height);

// EBxImage for sizes of 0 or less and for pictures beyond kMaxPictureSide or
// kMaxPicturePixels, checked before any pixel is decoded so that a hostile
// header cannot claim gigabytes.
void checkPictureSize(int64_t width, int64_t height);

}  // namespace bobinix
