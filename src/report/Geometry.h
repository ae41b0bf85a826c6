#pragma once

// Report geometry: sizes in report pixels at 96 per inch, paper and margins
// in millimetres.

#include <cmath>

namespace bobinix::report {

inline constexpr double kPixelsPerMm = 3.7795275590551181103;

inline double mmToPx(double mm) {
  return mm * kPixelsPerMm;
}
inline double pxToMm(double px) {
  return px / kPixelsPerMm;
}

// Margins of the paper or of a band's inside, in millimetres.
struct Margins {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// A sheet of a given height, or a continuous roll (height 0) whose single
// page is as tall as what is printed on it.
struct PaperSize {
  double widthMm = 80;
  double heightMm = 0;

  bool isRoll() const { return heightMm <= 0; }

  // A roll as wide as this many report pixels, rounded to whole millimetres
  // (302 pixels make 80 mm paper, 230 make 61 mm).
  static PaperSize roll(int widthPx) { return {std::round(widthPx / kPixelsPerMm), 0}; }
};

}  // namespace bobinix::report
