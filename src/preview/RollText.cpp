/*
 * Writes the roll as text, with pictures and cuts described in brackets. Lines holding nothing but
 * pictures are not written at once: their size is gathered until Add or TakeText calls FlushImage.
 */
#include "preview/RollText.h"

#include <algorithm>
#include <utility>

#include "base/Ansi.h"
#include "preview/LineText.h"
#include "preview/PageBuffer.h"

namespace bobinix::preview {

void RollText::Line(const PrintLine& line, int x, int height, int) {
  if (line.characters.empty() && !line.pictures.empty()) {
    // An image sent in strips becomes one entry: three strips 200 wide and 24 high give 200 x 72.
    for (const PlacedPicture& placed : line.pictures) {
      imageWidth_ = std::max(imageWidth_, placed.x + placed.picture.Width());
    }
    imageHeight_ += height;
    return;
  }
  Add(LineText(line, x) + (line.pictures.empty() ? "" : " [imagem]"));
}

void RollText::Picture(const Bitmap&, int, std::string_view description) {
  Add("[" + ansiToUtf8(description) + "]");
}

void RollText::Cut(bool partial) {
  Add(partial ? "[corte parcial]" : "[corte total]");
}

void RollText::Page(const PageBuffer& page) {
  for (const auto& area : page.AreaTexts()) {
    for (const std::string& line : area) Add(line);
  }
}

std::string RollText::TakeText() {
  // Without this an image at the very end of the receipt would be missing.
  FlushImage();
  return std::exchange(text_, {});
}

void RollText::Add(const std::string& line) {
  // The pending image was printed before this line, so it is written first.
  FlushImage();
  text_ += line;
  text_ += '\n';
}

void RollText::FlushImage() {
  if (imageHeight_ == 0) return;
  text_ += "[imagem " + std::to_string(imageWidth_) + " x " + std::to_string(imageHeight_) +
           " pontos]\n";
  imageWidth_ = imageHeight_ = 0;
}

}  // namespace bobinix::preview
