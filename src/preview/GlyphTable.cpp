/*
 * Finds a character's dots by binary search, so kGlyphs must stay sorted, and must contain "?",
 * which a failed search returns without another check.
 */
#include "preview/GlyphTable.h"

#include <algorithm>

namespace bobinix::preview {

const Glyph& GlyphOf(char32_t codePoint) {
  const auto byCodePoint = [](const Glyph& glyph, char32_t c) { return glyph.codePoint < c; };
  auto found = std::lower_bound(kGlyphs.begin(), kGlyphs.end(), codePoint, byCodePoint);
  if (found == kGlyphs.end() || found->codePoint != codePoint) {
    found = std::lower_bound(kGlyphs.begin(), kGlyphs.end(), U'?', byCodePoint);
  }
  return *found;
}

}  // namespace bobinix::preview
