#pragma once

// Small string tools every subsystem uses. Text is Windows-1252 bytes.

#include <string>
#include <string_view>

namespace bobinix {

// Spaces and control characters: what trimming removes.
bool isBlank(char c);
// Trimming drops blanks and control characters (every byte up to 0x20).
std::string trim(std::string_view text);
// The same without copying: a view into `text`.
std::string_view trimView(std::string_view text);
std::string_view trimLeftView(std::string_view text);
std::string_view trimRightView(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// Substring search for long texts: it skips ahead on the needle's rarest byte
// rather than stopping at every occurrence of its first one. With `foldCase`,
// text bytes are compared upper-cased (Windows-1252) against an already
// upper-cased needle.
size_t findText(std::string_view text, std::string_view needle, size_t from = 0,
                bool foldCase = false);

// Replaces every occurrence of `from`, scanning left to right; replacements
// are never scanned again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// The same on `text` itself; `from` and `to` must not lie within it.
void replaceAllInPlace(std::string& text, std::string_view from, std::string_view to);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool isDigit(char c);

}  // namespace bobinix
