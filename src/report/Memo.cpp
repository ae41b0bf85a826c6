/*
 * Breaks text into lines, and derives both the height and the drawing from that one list so that
 * they agree.
 */
#include "report/Memo.h"

#include "report/QtText.h"
#include "report/TextPlacement.h"

namespace bobinix::report {
// The reference lasts until a call with changed text, font, wrapping or width replaces the list.
const std::vector<WrappedLine>& Memo::lines(double width) const {
  if (wrapped_.width != width || wrapped_.text != text || !(wrapped_.font == font) ||
      wrapped_.wordWrap != wordWrap) {
    const QString qtext = toQString(text);
    wrapped_ = {text, font, wordWrap, width,
                text.empty() ? std::vector<WrappedLine>()
                : wordWrap   ? wrapLines(qtext, font, width)
                             : paragraphLines(qtext)};
  }
  return wrapped_.lines;
}

void Memo::addLine(std::string_view line) {
  // The break goes before the new line, so adding an empty line to an empty memo leaves it empty.
  if (!text.empty()) text += "\r\n";
  text += line;
}

int Memo::lineCount(double width) const {
  return static_cast<int>(lines(width).size());
}

double Memo::heightFor(double width) const {
  if (!autoHeight) return bounds.height();
  return lineCount(width) * lineHeight(font);
}

void Memo::draw(std::vector<PageItem>& items, const QRectF& area) const {
  const double step = lineHeight(font);
  QRectF line(area.topLeft(), QSizeF(area.width(), step));
  for (const WrappedLine& wrapped : lines(area.width())) {
    if (!autoHeight && line.top() >= area.bottom()) break;  // no room left in a fixed memo
    items.push_back(placeLine(wrapped.text, font, line, alignment, !wrapped.endsParagraph));
    line.translate(0, step);
  }
}

}  // namespace bobinix::report
