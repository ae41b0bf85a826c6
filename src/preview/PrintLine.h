#pragma once

// One line as the printer builds it before printing: characters and bit
// images placed from its left end.

#include <vector>

#include "preview/Bitmap.h"
#include "preview/PrintMode.h"

namespace bobinix::preview {

struct PlacedCharacter {
  char32_t character;
  PrintMode mode;
  int x;  // dots from the line's start
};

struct PlacedPicture {
  Bitmap picture;
  int x;
};

struct PrintLine {
  std::vector<PlacedCharacter> characters;
  std::vector<PlacedPicture> pictures;
  int width = 0;   // where the next character goes
  int height = 0;  // the tallest thing on it

  bool Empty() const { return characters.empty() && pictures.empty(); }
};

}  // namespace bobinix::preview
