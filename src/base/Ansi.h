#pragma once

// Windows-1252 ("ANSI") is the text of the whole program: every std::string
// inside holds 1252 bytes. UTF-8 appears only at the edges (XML input,
// terminal, file names, Qt).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

// The one way to write an accented literal: source files are UTF-8, so
// ansi("ação") gives the 1252 bytes the program works with.
std::string ansi(std::string_view utf8);

// Characters outside Windows-1252, and malformed UTF-8 sequences, become this.
inline constexpr char kReplacementChar = '?';

std::string utf8ToAnsi(std::string_view utf8);
// Empty when the text is not well-formed UTF-8, so callers can keep the input.
std::optional<std::string> tryUtf8ToAnsi(std::string_view utf8);
// The same without a copy: false, and the text untouched, when it is not
// well-formed UTF-8.
bool utf8ToAnsiInPlace(std::string& text);
std::string ansiToUtf8(std::string_view text);
void appendAnsiAsUtf8(std::string& out, std::string_view text);
bool isValidUtf8(std::string_view text);

// Unicode code point of a 1252 byte; the five unassigned bytes map to the C1
// control with the same number, so every byte survives a round trip.
char32_t ansiToUnicode(unsigned char c);
// The 1252 byte of a code point, or nothing when 1252 has no such character.
std::optional<unsigned char> unicodeToAnsi(char32_t codePoint);

namespace detail {

constexpr char upperOf(unsigned char b) {
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
    return static_cast<char>(b - 32);
  }
  switch (b) {
    case 0x9A:
      return static_cast<char>(0x8A);  // š
    case 0x9C:
      return static_cast<char>(0x8C);  // œ
    case 0x9E:
      return static_cast<char>(0x8E);  // ž
    case 0xFF:
      return static_cast<char>(0x9F);  // ÿ
    default:
      return static_cast<char>(b);
  }
}

constexpr char lowerOf(unsigned char b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
    return static_cast<char>(b + 32);
  }
  switch (b) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return static_cast<char>(b);
  }
}

constexpr std::array<char, 256> caseTable(char (*map)(unsigned char)) {
  std::array<char, 256> table{};
  for (size_t c = 0; c < table.size(); ++c) table[c] = map(static_cast<unsigned char>(c));
  return table;
}

inline constexpr std::array<char, 256> kUpperTable = caseTable(upperOf);
inline constexpr std::array<char, 256> kLowerTable = caseTable(lowerOf);

}  // namespace detail

// Code-page aware case mapping (accented letters, Š, Œ, Ž, Ÿ).
inline char upperAnsi(char c) {
  return detail::kUpperTable[static_cast<unsigned char>(c)];
}
inline char lowerAnsi(char c) {
  return detail::kLowerTable[static_cast<unsigned char>(c)];
}
std::string upperAnsi(std::string_view text);
std::string lowerAnsi(std::string_view text);
// Equal when upper-cased, without building the upper-cased texts.
bool sameTextAnsi(std::string_view a, std::string_view b);

}  // namespace bobinix
