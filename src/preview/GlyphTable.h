#pragma once

// The characters the preview can draw: the dots of every character of the
// printer code pages in the printer's two fonts, and what each byte of a code
// page stands for. Both are generated at build time (tools/MakeGlyphTable).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bobinix::preview {

// Font A is the printer's normal font; font B its smaller one (condensed).
enum class Font { A, B };

inline constexpr int kFontAWidth = 12;
inline constexpr int kFontAHeight = 24;
inline constexpr int kFontBWidth = 9;
inline constexpr int kFontBHeight = 17;

inline constexpr int CellWidth(Font font) {
  return font == Font::A ? kFontAWidth : kFontBWidth;
}
inline constexpr int CellHeight(Font font) {
  return font == Font::A ? kFontAHeight : kFontBHeight;
}

// Rows top first; bit 15 is the leftmost dot.
struct Glyph {
  char32_t codePoint;
  std::array<uint16_t, kFontAHeight> fontA;
  std::array<uint16_t, kFontBHeight> fontB;

  uint16_t Row(Font font, int row) const {
    return font == Font::A ? fontA[static_cast<std::size_t>(row)]
                           : fontB[static_cast<std::size_t>(row)];
  }
};

// The code pages, in this order: 437, 850, 852, 860, 1252. An entry is the
// Unicode character of the byte, 0 for control bytes and bytes the page
// leaves undefined.
inline constexpr std::size_t kCodePageChartCount = 5;
using CodePageChart = std::array<char32_t, 256>;
extern const std::array<CodePageChart, kCodePageChartCount> kCodePageCharts;

// Sorted by code point.
extern const std::span<const Glyph> kGlyphs;

// The glyph of "?" for characters the font lacks.
const Glyph& GlyphOf(char32_t codePoint);

}  // namespace bobinix::preview
