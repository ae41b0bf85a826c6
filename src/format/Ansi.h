#pragma once

// Windows-1252 ("ANSI") is the text of the whole program, as in the original
// Windows build: every std::string inside holds 1252 bytes. UTF-8 appears only
// at the edges (XML input, terminal, file names, Qt).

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
std::string ansiToUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

// Unicode code point of a 1252 byte; the five unassigned bytes map to the C1
// control with the same number, so every byte survives a round trip.
char32_t ansiToUnicode(unsigned char c);
// The 1252 byte of a code point, or nothing when 1252 has no such character.
std::optional<unsigned char> unicodeToAnsi(char32_t codePoint);

// Code-page aware case mapping (accented letters, Š, Œ, Ž, Ÿ).
char upperAnsi(char c);
char lowerAnsi(char c);
std::string upperAnsi(std::string_view text);
std::string lowerAnsi(std::string_view text);
// Equal when upper-cased, without building the upper-cased texts.
bool sameTextAnsi(std::string_view a, std::string_view b);

}  // namespace bobinix
