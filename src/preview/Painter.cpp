/*
 * Paints glyph dots into a bitmap, for printed lines, barcode text and marks alike. PaintCharacter
 * does the work: PaintLine calls it for the characters of a line, TextBitmap for a run of text,
 * and MarkBitmap puts such text in a frame. A character is placed by the bottom of its cell, so
 * characters of different heights on a line stand level.
 */
#include "preview/Painter.h"

#include <algorithm>
#include <string>

#include "base/Ansi.h"

namespace bobinix::preview {
namespace {

// Emphasis as thermal heads print it: every dot again one dot to the right.
uint32_t RowDots(const Glyph& glyph, const PrintMode& mode, int row) {
  const uint32_t dots = glyph.Row(mode.font, row);
  // The leftmost dot is bit 0x8000, so a right shift moves dots right; one pushed past the last
  // column is not painted, as the caller stops at the cell's width.
  return mode.bold ? dots | dots >> 1 : dots;
}

}  // namespace

void PaintCharacter(Bitmap& bitmap, char32_t character, const PrintMode& mode, int left, int bottom,
                    Dot ink) {
  const int top = bottom - mode.CellHeight();
  const Dot dotColour = mode.inverse ? Dot::Paper : ink;
  // The cell is filled before the glyph, whose dots are then cut out in paper colour; the other
  // order would cover them.
  if (mode.inverse) bitmap.Fill(left, top, mode.CellWidth(), mode.CellHeight(), ink);
  const Glyph& glyph = GlyphOf(character);
  const int rows = CellHeight(mode.font);
  const int columns = CellWidth(mode.font);
  const bool unscaled = mode.widthScale == 1 && mode.heightScale == 1;
  for (int row = 0; row < rows; ++row) {
    const uint32_t dots = RowDots(glyph, mode, row);
    if (dots == 0) continue;
    // Italic leans the upper rows to the right.
    const int slant = mode.italic ? (rows - 1 - row) / 5 : 0;
    const int y = top + row * mode.heightScale;
    // Dots leaning past the cell are dropped, so italic does not run into the next character: with
    // 24 rows the top row has a slant of 23 / 5 = 4 and loses its last 4 columns.
    for (int column = 0; column + slant < columns; ++column) {
      if ((dots & (0x8000u >> column)) == 0) continue;
      const int x = left + (column + slant) * mode.widthScale;
      if (unscaled) {
        bitmap.Set(x, y, dotColour);
      } else {
        bitmap.Fill(x, y, mode.widthScale, mode.heightScale, dotColour);
      }
    }
  }
  if (mode.underline > 0) {
    bitmap.Fill(left, bottom - mode.underline, mode.CellWidth(), mode.underline, dotColour);
  }
}

void PaintLine(Bitmap& bitmap, const PrintLine& line, int x, int top, int height) {
  const int bottom = top + height;
  for (const PlacedCharacter& placed : line.characters) {
    PaintCharacter(bitmap, placed.character, placed.mode, x + placed.x, bottom);
  }
  for (const PlacedPicture& placed : line.pictures) {
    bitmap.Draw(placed.picture, x + placed.x, bottom - placed.picture.Height());
  }
}

Bitmap TextBitmap(std::u32string_view text, Font font, Dot ink) {
  const PrintMode mode{.font = font};
  Bitmap bitmap(mode.CellWidth() * static_cast<int>(text.size()), mode.CellHeight());
  for (std::size_t i = 0; i < text.size(); ++i) {
    PaintCharacter(bitmap, text[i], mode, mode.CellWidth() * static_cast<int>(i), mode.CellHeight(),
                   ink);
  }
  return bitmap;
}

Bitmap MarkBitmap(std::string_view label, int maximumWidth) {
  // Four dots on each side go to frame and margin, and a longer label is cut: at 9 dots a
  // character, a width of 100 holds 92 / 9 = 10.
  const auto fitting = static_cast<std::size_t>(std::max(0, (maximumWidth - 8) / kFontBWidth));
  std::u32string characters;
  for (const char c : label.substr(0, std::min(fitting, label.size()))) {
    characters += ansiToUnicode(static_cast<unsigned char>(c));
  }
  const Bitmap text = TextBitmap(characters, Font::B, Dot::Mark);
  Bitmap mark(std::min(text.Width() + 8, maximumWidth), kMarkHeight);
  mark.Fill(0, 1, mark.Width(), 1, Dot::Mark);
  mark.Fill(0, kMarkHeight - 2, mark.Width(), 1, Dot::Mark);
  // The first and last rows stay blank, so marks printed one under the other keep apart.
  mark.Fill(0, 1, 1, kMarkHeight - 2, Dot::Mark);
  mark.Fill(mark.Width() - 1, 1, 1, kMarkHeight - 2, Dot::Mark);
  mark.Draw(text, 4, 3);
  return mark;
}

}  // namespace bobinix::preview
