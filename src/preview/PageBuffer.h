#pragma once

// Page mode: lines and pictures are laid out in print areas of a page (the
// lateral layouts put a QR Code or logo in one area and text in another), and
// the page reaches the paper whole when it is printed.

#include <string>
#include <vector>

#include "preview/Surface.h"

namespace bobinix::preview {

class PageBuffer : public Surface {
 public:
  // Until an area is set, the page is as long as what is laid out in it.
  PageBuffer(int paperWidth, int defaultHeight)
      : bitmap_(paperWidth, 0), area_{0, 0, paperWidth, defaultHeight} {}

  // Dots from the page's top left; what is laid out next starts at the
  // area's top and stays inside it. The page reaches the bottom of every
  // area set.
  void SetArea(int x, int y, int width, int height);
  int AreaWidth() const { return area_.width; }

  void Line(const PrintLine& line, int x, int height, int feed) override;
  void Picture(const Bitmap& picture, int x, std::string_view description) override;
  void Feed(int dots) override { cursor_ += dots; }

  const Bitmap& Dots() const { return bitmap_; }
  // The lines of each area in the order the areas were set (UTF-8).
  const std::vector<std::vector<std::string>>& AreaTexts() const { return texts_; }

 private:
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  bool Fits(int height) const { return cursor_ + height <= area_.y + area_.height; }
  void Reach(int height) { bitmap_.GrowTo(cursor_ + height); }
  std::vector<std::string>& Text();

  Bitmap bitmap_;
  Area area_;
  int cursor_ = 0;
  std::vector<std::vector<std::string>> texts_;
  bool areaHasText_ = false;
};

}  // namespace bobinix::preview
