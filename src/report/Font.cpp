#include "report/Font.h"

#include <algorithm>
#include <cmath>

#include "report/FontFamilies.h"

namespace bobinix::report {
namespace {

// MulDiv: the product divided and rounded half away from zero.
int mulDiv(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

int Font::points() const {
  return mulDiv(height, 72, 96);
}

void Font::setPoints(int points) {
  height = mulDiv(points, 96, 72);
}

Font Font::fromPoints(int points, unsigned fontStyle, std::string fontFamily) {
  Font font(0, fontStyle, std::move(fontFamily));
  font.setPoints(points);
  return font;
}

QFont toQFont(const Font& font, double wordSpacing) {
  QFont qfont(platformFamily(font.family));
  qfont.setPixelSize(std::max(1, font.height));
  qfont.setBold(font.bold());
  qfont.setItalic(font.italic());
  // Outline metrics, the same on screen, PDF and printer, so text measured
  // for a layout takes the same room wherever it is drawn.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  if (wordSpacing != 0) qfont.setWordSpacing(wordSpacing);
  return qfont;
}

}  // namespace bobinix::report
