#pragma once

// Measuring text as the report draws it, for layouts that fit texts to their
// controls: widths, line heights, word wrapping, fonts reduced until a text
// fits. Texts are Windows-1252; sizes are report pixels.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "report/Font.h"

namespace bobinix::report {

double textWidth(std::string_view text, const Font& font);
// The same for text already in Qt's form.
double lineWidth(const QString& text, const Font& font);
// Height of one line of text (ascent and descent): a memo line's height.
double lineHeight(const Font& font);
double ascent(const Font& font);

// The smallest number of `c` whose printed width reaches `width`.
int charsToReach(char c, const Font& font, double width);

// The font stepped down one point at a time while the text is wider than
// `width`, no further than `minPoints` (nor below 1 point).
Font shrinkToFit(Font font, std::string_view text, double width, int minPoints);

// One printed line of a wrapped text; the last line of each paragraph is not
// spread by justification.
struct WrappedLine {
  QString text;
  bool endsParagraph = false;
};

// The text's paragraphs (split at CR LF, LF or CR) broken into lines no wider
// than `width`: at blanks, or inside a word longer than a whole line.
std::vector<WrappedLine> wrapLines(const QString& text, const Font& font, double width);
// The same as Windows-1252 texts.
std::vector<std::string> wrapText(std::string_view text, const Font& font, double width);
// The paragraphs alone, for memos that do not wrap.
std::vector<WrappedLine> paragraphLines(const QString& text);

}  // namespace bobinix::report
