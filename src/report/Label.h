#pragma once

// One line of text. Labels do not wrap; a text wider than the label is cut
// at its edges.

#include <string>

#include "report/Control.h"
#include "report/Font.h"

namespace bobinix::report {

class Label : public Control {
 public:
  explicit Label(std::string caption = {}, QRectF at = {}, Font textFont = {},
                 TextAlign textAlign = TextAlign::Left)
      : Control(at), text(std::move(caption)), font(std::move(textFont)), alignment(textAlign) {}

  std::string text;  // Windows-1252
  Font font;
  // Justified: the blanks widen until the line fills the label.
  TextAlign alignment;
  // The label takes its text's width and one line's height, keeping its left
  // edge, its right edge when right-aligned, its centre when centred.
  bool autoSize = false;

  QRectF naturalBounds() const override;
  void draw(std::vector<PageItem>& items, const QRectF& area) const override;

 protected:
  virtual std::string shownText() const { return text; }
};

}  // namespace bobinix::report
