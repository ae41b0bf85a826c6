#pragma once

// The paper roll as a picture, growing as the printer feeds it.

#include "preview/Surface.h"

namespace bobinix::preview {

class RollImage : public Roll {
 public:
  explicit RollImage(int paperWidth) : bitmap_(paperWidth, 0) {}

  void Line(const PrintLine& line, int x, int height, int feed) override;
  void Picture(const Bitmap& picture, int x, std::string_view description) override;
  void Feed(int dots) override { y_ += dots; }
  // A dashed tear line; a partial cut leaves its middle uncut.
  void Cut(bool partial) override;
  void Page(const PageBuffer& page) override;

  // The roll down to the last feed.
  Bitmap TakeDots();

 private:
  void Reach(int height) { bitmap_.GrowTo(y_ + height); }

  Bitmap bitmap_;
  int y_ = 0;
};

}  // namespace bobinix::preview
