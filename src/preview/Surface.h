#pragma once

// Where the printer puts what it prints: the paper roll, or the page of page
// mode, which reaches the roll when it is printed whole.

#include <string_view>

#include "preview/Bitmap.h"
#include "preview/PrintLine.h"

namespace bobinix::preview {

class PageBuffer;

// How far the paper moves for a cut drawn on the roll.
inline constexpr int kCutHeight = 16;

class Surface {
 public:
  virtual ~Surface() = default;
  // A line `height` dots tall starting `x` dots from the left; the paper
  // then moves `feed` dots.
  virtual void Line(const PrintLine& line, int x, int height, int feed) = 0;
  // Something printed on its own (a barcode, a QR Code, a picture, a mark),
  // followed by a feed of its height; `description` (Windows-1252) says
  // what it is where no picture can be shown.
  virtual void Picture(const Bitmap& picture, int x, std::string_view description) = 0;
  virtual void Feed(int dots) = 0;
};

class Roll : public Surface {
 public:
  virtual void Cut(bool partial) = 0;
  virtual void Page(const PageBuffer& page) = 0;
};

}  // namespace bobinix::preview
