#pragma once

// The preview as a PNG picture: white paper, black ink, and the preview's
// own marks in blue.

#include <string>

#include "preview/Bitmap.h"

namespace bobinix::preview {

// The bytes of the PNG file. A bitmap with no rows gives a picture of one
// white row.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace bobinix::preview
