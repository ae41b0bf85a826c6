/*
 * Trims, searches and replaces text held as 8-bit bytes. Trimming works on views, and the string
 * versions copy the trimmed view. findText settles empty and oversized needles and then hands over
 * to an exact or a case-blind search, both of which rely on a needle that is not empty and fits in
 * the text after the start offset. Replacement is built on the exact search and resumes after each
 * match, so inserted text is not searched.
 */
#include "format/Strings.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/Ansi.h"

namespace bobinix {

bool isBlank(char c) {
  // The cast matters where char is signed: an accented letter such as 0xE1 would be negative there
  // and count as a blank.
  return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimLeftView(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && isBlank(text[first])) ++first;
  return text.substr(first);
}

std::string_view trimRightView(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  return text.substr(0, end);
}

std::string_view trimView(std::string_view text) {
  return trimRightView(trimLeftView(text));
}

std::string trimLeft(std::string_view text) {
  return std::string(trimLeftView(text));
}

std::string trimRight(std::string_view text) {
  return std::string(trimRightView(text));
}

std::string trim(std::string_view text) {
  return std::string(trimView(text));
}

namespace {

// How common a byte is in XML text, roughly: markup and lower-case letters
// everywhere, capitals seldom.
int commonness(char c) {
  if (c >= 'A' && c <= 'Z') return 1;
  if (c >= 'a' && c <= 'z')
    return std::string_view("etaoinsr").find(c) == std::string_view::npos ? 3 : 5;
  if (c >= '0' && c <= '9') return 4;
  if (std::string_view("<>/ =\"").find(c) != std::string_view::npos) return 6;
  return 2;
}

// Exact search: memchr runs to the needle's rarest byte, then the needle is
// compared around it. Far fewer stops than at every "<" of a document.
size_t findExact(std::string_view text, std::string_view needle, size_t from) {
  // For "</det>" this settles on the "d", as its other bytes rank as commoner. Between equals the
  // earliest wins.
  size_t rare = 0;
  for (size_t k = 1; k < needle.size(); ++k) {
    if (commonness(needle[k]) < commonness(needle[rare])) rare = k;
  }
  const char* const begin = text.data();
  const char* const last = begin + (text.size() - needle.size());  // the last start possible
  for (const char* start = begin + from; start <= last;) {
    // The range ends at the rare byte of the last possible start, so a hit always leaves room for
    // the whole needle to be compared.
    const auto* hit = static_cast<const char*>(
        std::memchr(start + rare, needle[rare], static_cast<size_t>(last - start) + 1));
    if (hit == nullptr) break;
    const char* const candidate = hit - rare;
    if (std::memcmp(candidate, needle.data(), needle.size()) == 0) {
      return static_cast<size_t>(candidate - begin);
    }
    start = candidate + 1;
  }
  return std::string_view::npos;
}

// Case-blind search that skips ahead (Horspool).
size_t findFolded(std::string_view text, std::string_view needle, size_t from) {
  const size_t m = needle.size();
  // One byte per shift: a shorter shift than the needle allows is still safe.
  std::array<unsigned char, 256> shift;
  shift.fill(static_cast<unsigned char>(std::min<size_t>(m, 255)));
  // Distance from a byte's last place in the needle, its final byte left out, to the end: "ABC"
  // gives A 2, B 1 and the rest 3. Leaving the final byte out keeps the shift above 0, so the
  // search moves on.
  for (size_t k = 0; k + 1 < m; ++k) {
    shift[static_cast<unsigned char>(needle[k])] =
        static_cast<unsigned char>(std::min<size_t>(m - 1 - k, 255));
  }
  const auto byte = [](char c) { return static_cast<unsigned char>(upperAnsi(c)); };
  const auto last = static_cast<unsigned char>(needle[m - 1]);
  for (size_t i = from; i + m <= text.size();) {
    const unsigned char tail = byte(text[i + m - 1]);
    if (tail == last) {
      size_t k = 0;
      while (k + 1 < m && byte(text[i + k]) == static_cast<unsigned char>(needle[k])) ++k;
      if (k + 1 == m) return i;
    }
    i += shift[tail];
  }
  return std::string_view::npos;
}

}  // namespace

size_t findText(std::string_view text, std::string_view needle, size_t from, bool foldCase) {
  constexpr size_t npos = std::string_view::npos;
  if (needle.empty()) return from <= text.size() ? from : npos;
  // The subtraction comes after the bounds test, since unsigned sizes would wrap round; findExact
  // subtracts the needle's size too and counts on this line.
  if (from > text.size() || text.size() - from < needle.size()) return npos;
  return foldCase ? findFolded(text, needle, from) : findExact(text, needle, from);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out(text);
  replaceAllInPlace(out, from, to);
  return out;
}

void replaceAllInPlace(std::string& text, std::string_view from, std::string_view to) {
  // An empty needle is found wherever the search starts, which would hold the loop in one place.
  if (from.empty()) return;
  size_t pos = findText(text, from);
  if (pos == std::string::npos) return;
  if (to.size() <= from.size()) {
    // Nothing grows: the text closes up where it lies, with no second copy.
    // What is written stays behind what is still to be searched.
    auto written = text.begin();
    // "a&amp;b" with "&amp;" to "&": "a" and "&" are written, the search goes on at 6, and "b"
    // closes up behind them. The length changes only at the end, so offsets stay valid meanwhile.
    size_t start = 0;
    for (; pos != std::string::npos; pos = findText(text, from, start)) {
      written = std::copy(text.begin() + static_cast<ptrdiff_t>(start),
                          text.begin() + static_cast<ptrdiff_t>(pos), written);
      written = std::copy(to.begin(), to.end(), written);
      start = pos + from.size();
    }
    written = std::copy(text.begin() + static_cast<ptrdiff_t>(start), text.end(), written);
    text.erase(written, text.end());
    return;
  }
  // Growing text needs a second buffer, as writing in place would run over bytes not yet searched.
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (; pos != std::string::npos; pos = findText(text, from, start)) {
    out.append(text, start, pos - start);
    out.append(to);
    start = pos + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace bobinix
