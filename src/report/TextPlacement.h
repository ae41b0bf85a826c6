#pragma once

// Where one line of text goes inside its box, by alignment.

#include "report/PreparedReport.h"

namespace bobinix::report {

// `spread`: a justified line is stretched to the box's width by widening its
// blanks (not done for the last line of a paragraph).
TextItem placeLine(const QString& text, const Font& font, const QRectF& box, TextAlign align,
                   bool spread);

}  // namespace bobinix::report
