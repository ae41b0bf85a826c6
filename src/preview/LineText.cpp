/*
 * Rebuilds a printed line as text by walking its characters from left to right, turning gaps in
 * dots into spaces and changes of mode into tags. LineText tracks how far the text reaches, while
 * MarkupWriter remembers which tags are open and writes straight into the same string, so tags and
 * characters must be added in reading order.
 */
#include "preview/LineText.h"

#include <array>

namespace bobinix::preview {
namespace {

struct Markup {
  const char* name;
  bool (*applies)(const PrintMode&);
};

// Outermost first.
constexpr std::array<Markup, 6> kMarkups = {{
    {"e", [](const PrintMode& m) { return m.widthScale > 1; }},
    {"a", [](const PrintMode& m) { return m.heightScale > 1; }},
    {"n", [](const PrintMode& m) { return m.bold; }},
    {"s", [](const PrintMode& m) { return m.underline > 0; }},
    {"i", [](const PrintMode& m) { return m.italic; }},
    {"in", [](const PrintMode& m) { return m.inverse; }},
}};

class MarkupWriter {
 public:
  explicit MarkupWriter(std::string& text) : text_(text) {}

  // Closes the runs that end here and opens the ones that start.
  void Switch(const PrintMode& mode) {
    // Tags must nest, so everything from the first difference inward is closed and reopened. When
    // bold ends inside underlined text, s and n are closed and s is opened again.
    std::size_t first = 0;
    while (first < kMarkups.size() && open_[first] == kMarkups[first].applies(mode)) ++first;
    CloseFrom(first);
    for (std::size_t i = first; i < kMarkups.size(); ++i) {
      open_[i] = kMarkups[i].applies(mode);
      if (open_[i]) text_ += std::string("<") + kMarkups[i].name + ">";
    }
  }
  void CloseFrom(std::size_t first) {
    // Counts down so that the innermost tag closes first; entries already closed write nothing.
    for (std::size_t i = kMarkups.size(); i-- > first;) {
      if (open_[i]) text_ += std::string("</") + kMarkups[i].name + ">";
      open_[i] = false;
    }
  }

 private:
  std::string& text_;
  std::array<bool, kMarkups.size()> open_{};
};

// Blanks print nothing unless underlined or reversed.
bool Visible(const PlacedCharacter& placed) {
  return placed.character != U' ' || placed.mode.underline > 0 || placed.mode.inverse;
}

}  // namespace

// The lead byte carries the top bits and each following byte six more: U+00E7 becomes C3 A7.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | c >> 18);
    text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Trailing blanks that would not show are dropped first, so a line of plain spaces gives an empty
// string.
std::string LineText(const PrintLine& line, int x) {
  std::size_t end = line.characters.size();
  while (end > 0 && !Visible(line.characters[end - 1])) --end;
  std::string text;
  MarkupWriter markup(text);
  int column = 0;  // dots covered by the text so far
  for (std::size_t i = 0; i < end; ++i) {
    const PlacedCharacter& placed = line.characters[i];
    const int normalWidth = CellWidth(placed.mode.font);
    const int left = x + placed.x;
    // Gaps under half a character are ignored and larger ones rounded to whole characters. In font
    // A, 30 dots give (30 + 6) / 12 = 3 spaces. Tags are closed first, so the spaces carry no
    // markup.
    if (left - column >= normalWidth / 2) {
      markup.CloseFrom(0);
      text.append(static_cast<std::size_t>((left - column + normalWidth / 2) / normalWidth), ' ');
    }
    markup.Switch(placed.mode);
    AppendUtf8(text, placed.character);
    column = left + placed.mode.CellWidth();
  }
  markup.CloseFrom(0);
  return text;
}

}  // namespace bobinix::preview
