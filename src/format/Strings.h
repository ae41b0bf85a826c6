#pragma once

// Small string tools every subsystem uses. Text is Windows-1252 bytes.

#include <string>
#include <string_view>

namespace bobinix {

// Trimming drops blanks and control characters (every byte up to 0x20).
std::string trim(std::string_view text);
// The same without copying: a view into `text`.
std::string_view trimView(std::string_view text);
std::string_view trimLeftView(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// Replaces every occurrence of `from`, scanning left to right; replacements
// are never scanned again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
void replaceAllInPlace(std::string& text, std::string_view from, std::string_view to);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool isDigit(char c);

}  // namespace bobinix
