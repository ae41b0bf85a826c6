#pragma once

// A report font: family, character height in report pixels (96 per inch, the
// "px" of the layouts), style and colour.

#include <QColor>
#include <QFont>
#include <string>

namespace bobinix::report {

struct Font {
  enum Style : unsigned { Regular = 0, Bold = 1, Italic = 2 };

  std::string family = "Arial";
  int height = 9;
  unsigned style = Regular;
  QColor color = Qt::black;

  Font() = default;
  explicit Font(int pixelHeight, unsigned fontStyle = Regular, std::string fontFamily = "Arial")
      : family(std::move(fontFamily)), height(pixelHeight), style(fontStyle) {}

  bool bold() const { return (style & Bold) != 0; }
  bool italic() const { return (style & Italic) != 0; }

  // Size in points. Both ways round as the original platform does, so a
  // layout that steps a font down one point lands on the same heights.
  int points() const;
  void setPoints(int points);
  static Font fromPoints(int points, unsigned fontStyle = Regular,
                         std::string fontFamily = "Arial");

  bool operator==(const Font&) const = default;
};

// The Qt font that draws it, with the family this platform serves it with.
QFont toQFont(const Font& font, double wordSpacing = 0);

}  // namespace bobinix::report
