#include "report/TextMetrics.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <deque>
#include <string>

#include "report/QtText.h"

namespace bobinix::report {
namespace {

// Layouts measure the same few fonts thousands of times: building the Qt
// font for each measurement would cost more than the measuring. Colour
// plays no part in the metrics.
const QFontMetricsF& metrics(const Font& font) {
  struct Entry {
    std::string family;
    int height;
    unsigned style;
    QFontMetricsF metrics;
  };
  static thread_local std::deque<Entry> cache;  // references stay valid as it grows
  for (const Entry& entry : cache)
    if (entry.height == font.height && entry.style == font.style && entry.family == font.family)
      return entry.metrics;
  return cache
      .emplace_back(Entry{font.family, font.height, font.style, QFontMetricsF(toQFont(font))})
      .metrics;
}

// The longest start of `word` (at least one character) that fits in `width`.
qsizetype fittingPrefix(const QString& word, const QFontMetricsF& fm, double width) {
  qsizetype count = 1;
  while (count < word.size() && fm.horizontalAdvance(word.left(count + 1)) <= width) ++count;
  return count;
}

// Greedy wrapping at single blanks, so runs of blanks stay as the text has
// them. Each line is measured whole, as it is drawn; word widths only guess
// where to measure, so a paragraph costs a few measurements a line.
class ParagraphWrapper {
 public:
  ParagraphWrapper(const QString& paragraph, const QFontMetricsF& fm, double width)
      : words_(paragraph.split(QLatin1Char(' '))), fm_(fm), width_(width) {}

  void wrapInto(std::vector<WrappedLine>& lines) {
    qsizetype first = 0;
    while (true) {
      if (!fits(first, 1)) breakLongWord(first, lines);
      const qsizetype count = wordsThatFit(first);
      if (first + count == words_.size()) break;
      lines.push_back({join(first, count), false});
      first += count;
    }
    lines.push_back({join(first, words_.size() - first), true});
  }

 private:
  QString join(qsizetype first, qsizetype count) const {
    return words_.mid(first, count).join(QLatin1Char(' '));
  }
  bool fits(qsizetype first, qsizetype count) const {
    return fm_.horizontalAdvance(join(first, count)) <= width_;
  }

  // How many words from `first` fill a line (at least one).
  qsizetype wordsThatFit(qsizetype first) const {
    const qsizetype left = words_.size() - first;
    const double blank = fm_.horizontalAdvance(QLatin1Char(' '));
    qsizetype count = 1;
    double guess = fm_.horizontalAdvance(words_[first]);
    while (count < left) {
      const double next = blank + fm_.horizontalAdvance(words_[first + count]);
      if (guess + next > width_) break;
      guess += next;
      ++count;
    }
    while (count > 1 && !fits(first, count)) --count;
    while (count < left && fits(first, count + 1)) ++count;
    return count;
  }

  // A word wider than a whole line is cut into lines of its own; what is
  // left of it starts the next line.
  void breakLongWord(qsizetype at, std::vector<WrappedLine>& lines) {
    QString& word = words_[at];
    while (word.size() > 1 && fm_.horizontalAdvance(word) > width_) {
      const qsizetype cut = fittingPrefix(word, fm_, width_);
      lines.push_back({word.left(cut), false});
      word = word.mid(cut);
    }
  }

  QStringList words_;
  const QFontMetricsF& fm_;
  double width_;
};

QStringList paragraphsOf(const QString& text) {
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\n|\r"));
  return text.split(kBreak);
}

}  // namespace

double textWidth(std::string_view text, const Font& font) {
  return lineWidth(toQString(text), font);
}

double lineWidth(const QString& text, const Font& font) {
  return metrics(font).horizontalAdvance(text);
}

double lineHeight(const Font& font) {
  return metrics(font).height();
}

double ascent(const Font& font) {
  return metrics(font).ascent();
}

int charsToReach(char c, const Font& font, double width) {
  const QFontMetricsF fm = metrics(font);
  const QString one = toQString(std::string_view(&c, 1));
  QString run;
  // Measured as a run: with kerning it is not a multiple of one character.
  // The bound stops characters that take no room.
  while (fm.horizontalAdvance(run) < width && run.size() < 100000) run += one;
  return static_cast<int>(run.size());
}

Font shrinkToFit(Font font, std::string_view text, double width, int minPoints) {
  const QString qtext = toQString(text);
  while (font.points() > std::max(1, minPoints) && lineWidth(qtext, font) > width)
    font.setPoints(font.points() - 1);
  return font;
}

std::vector<WrappedLine> wrapLines(const QString& text, const Font& font, double width) {
  const QFontMetricsF fm = metrics(font);
  std::vector<WrappedLine> lines;
  for (const QString& paragraph : paragraphsOf(text))
    ParagraphWrapper(paragraph, fm, width).wrapInto(lines);
  return lines;
}

std::vector<std::string> wrapText(std::string_view text, const Font& font, double width) {
  std::vector<std::string> lines;
  for (const WrappedLine& line : wrapLines(toQString(text), font, width))
    lines.push_back(fromQString(line.text));
  return lines;
}

std::vector<WrappedLine> paragraphLines(const QString& text) {
  std::vector<WrappedLine> lines;
  for (const QString& paragraph : paragraphsOf(text)) lines.push_back({paragraph, true});
  return lines;
}

}  // namespace bobinix::report
