#pragma once

// Text of several lines: its own line breaks, and word wrapping at the
// memo's width. It grows to hold all its lines.

#include <string>
#include <string_view>

#include "report/Control.h"
#include "report/Font.h"
#include "report/TextMetrics.h"

namespace bobinix::report {

class Memo : public Control {
 public:
  explicit Memo(QRectF at = {}, Font textFont = {}, TextAlign textAlign = TextAlign::Left)
      : Control(at), font(std::move(textFont)), alignment(textAlign) {}

  std::string text;  // Windows-1252; CR LF, LF or CR break lines
  Font font;
  // Justified: every line but the last of a paragraph fills the width.
  TextAlign alignment;
  bool wordWrap = true;
  // The height of its lines, whatever the design height; an empty memo
  // takes none.
  bool autoHeight = true;

  void addLine(std::string_view line);
  int lineCount(double width) const;

  double heightFor(double width) const override;
  void draw(std::vector<PageItem>& items, const QRectF& area) const override;

 private:
  // A band measures a memo and then draws it: the lines are wrapped once for
  // the same text, font and width.
  struct Wrapped {
    std::string text;
    Font font;
    bool wordWrap = true;
    double width = -1;
    std::vector<WrappedLine> lines;
  };
  const std::vector<WrappedLine>& lines(double width) const;

  mutable Wrapped wrapped_;
};

}  // namespace bobinix::report
