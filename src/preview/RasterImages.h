#pragma once

// Bit images of the printer commands as bitmaps, cut to the width they may
// take; rows the stream does not carry are left white.

#include <string_view>

#include "preview/Bitmap.h"

namespace bobinix::preview {

struct Scale {
  int x = 1;
  int y = 1;
};

// Rows of `bytesPerRow` bytes, top first, most significant bit leftmost
// (GS v 0 and the graphics commands).
Bitmap RowImage(std::string_view bits, int bytesPerRow, int rows, int widthDots, Scale scale,
                int maximumWidth);

// Columns of `bytesPerColumn` bytes, top first (ESC *).
Bitmap ColumnImage(std::string_view bits, int columns, int bytesPerColumn, Scale scale,
                   int maximumWidth);

}  // namespace bobinix::preview
