#pragma once

// The paper roll as plain text (UTF-8): a line of text per printed line,
// and a line in brackets for what is not text (barcodes, QR Codes, pictures,
// cuts and the preview's marks).

#include <string>

#include "preview/Surface.h"

namespace bobinix::preview {

class RollText : public Roll {
 public:
  void Line(const PrintLine& line, int x, int height, int feed) override;
  void Picture(const Bitmap& picture, int x, std::string_view description) override;
  void Feed(int) override {}
  void Cut(bool partial) override;
  void Page(const PageBuffer& page) override;

  std::string TakeText();

 private:
  void Add(const std::string& line);
  // Bit images sent a stripe a line are told as one picture.
  void FlushImage();

  std::string text_;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
};

}  // namespace bobinix::preview
