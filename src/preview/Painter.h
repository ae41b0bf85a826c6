#pragma once

// Draws what the printer prints onto a bitmap: characters in their print
// mode, whole lines, and the preview's labelled marks.

#include <string_view>

#include "preview/Bitmap.h"
#include "preview/PrintLine.h"

namespace bobinix::preview {

// The character's cell, its bottom left at (left, bottom).
void PaintCharacter(Bitmap& bitmap, char32_t character, const PrintMode& mode, int left, int bottom,
                    Dot ink = Dot::Ink);

// Every character and picture of the line sits on its bottom, `height` dots
// below `top`; `x` is where the line starts.
void PaintLine(Bitmap& bitmap, const PrintLine& line, int x, int top, int height);

// Text in one font, on a bitmap of its own size.
Bitmap TextBitmap(std::u32string_view text, Font font, Dot ink);

// A small framed label (Windows-1252) in the marks' colour, kMarkHeight tall.
Bitmap MarkBitmap(std::string_view label, int maximumWidth);
inline constexpr int kMarkHeight = kFontBHeight + 6;

}  // namespace bobinix::preview
