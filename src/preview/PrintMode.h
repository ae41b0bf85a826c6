#pragma once

// How the printer draws the characters it is given: font, emphasis,
// underline, reverse, italic and character size.

#include "preview/GlyphTable.h"

namespace bobinix::preview {

struct PrintMode {
  Font font = Font::A;
  bool bold = false;
  int underline = 0;  // dots: 0, 1 or 2
  bool inverse = false;
  bool italic = false;
  int widthScale = 1;  // 1 to 8
  int heightScale = 1;

  int CellWidth() const { return preview::CellWidth(font) * widthScale; }
  int CellHeight() const { return preview::CellHeight(font) * heightScale; }

  bool operator==(const PrintMode&) const = default;
};

}  // namespace bobinix::preview
