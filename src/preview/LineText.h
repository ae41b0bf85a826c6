#pragma once

// A printed line as plain text: its characters in their columns (spaces for
// the dots before and between them) and the print modes as light markup, the
// tags of the driver's own language around each run: <e> double width,
// <a> double height, <n> bold, <s> underline, <i> italic, <in> reverse.
// Condensed text and font B are not marked: their lines are simply longer.

#include <string>

#include "preview/PrintLine.h"

namespace bobinix::preview {

// UTF-8, without the line break; `x` is where the line starts on the paper.
std::string LineText(const PrintLine& line, int x);

void AppendUtf8(std::string& text, char32_t character);

}  // namespace bobinix::preview
