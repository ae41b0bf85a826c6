/*
 * Turns one line of text into a TextItem by working out its starting x, its baseline and, for
 * justified text, the extra width of each blank.
 */
#include "report/TextPlacement.h"

#include "report/TextMetrics.h"

namespace bobinix::report {
namespace {

QString withoutTrailingBlanks(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
  return text.left(end);
}

}  // namespace

TextItem placeLine(const QString& text, const Font& font, const QRectF& box, TextAlign align,
                   bool spread) {
  const double width = lineWidth(text, font);
  // Negative when the text is wider than the box. Centring then starts left of the box: width 100
  // and text 120 give left - 10.
  const double room = box.width() - width;
  TextItem item{box, {}, text, font, align, 0, room < 0};
  double x = box.left();
  if (align == TextAlign::Center) x += room / 2;
  if (align == TextAlign::Right) x += room;
  if (align == TextAlign::Justify && spread) {
    // Every blank up to the last word widens by the same amount.
    const QString words = withoutTrailingBlanks(text);
    const auto blanks = words.count(QLatin1Char(' '));
    // Measured without trailing blanks so that the last word ends at the right edge: 12 spare over
    // 3 blanks adds 4 to each.
    const double spare = box.width() - lineWidth(words, font);
    if (blanks > 0 && spare > 0) item.wordSpacing = spare / static_cast<double>(blanks);
  }
  item.origin = QPointF(x, box.top() + ascent(font));
  return item;
}

}  // namespace bobinix::report
