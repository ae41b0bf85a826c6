/*
 * Converts text between Windows-1252 and UTF-8 and maps its case byte by byte. Into 1252, each
 * path ends in convertUtf8InPlace, which skips ASCII runs, decodes a sequence and looks up its
 * byte; the strict entry points validate first, the lenient ones write a replacement character.
 * Out of 1252, appendAnsiAsUtf8 copies ASCII runs and encodes the other bytes. Both directions
 * share one table for 0x80..0x9F, so they stay each other's inverse. No state is kept between
 * calls.
 */
#include "base/Ansi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace bobinix {
namespace {

// 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Has no four-byte form: the code points come from ansiToUnicode, whose largest is 0x2122. The
// euro sign, 0x20AC, takes the last branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one code point at text[pos]; returns its length, or 0 when the
// sequence is malformed (overlong, surrogate, truncated or out of range).
size_t decodeUtf8(std::string_view text, size_t pos, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  size_t length = 0;
  // Smallest code point that needs this length. C0 80 would decode to 0, below 0x80, and is
  // refused as overlong.
  char32_t minimum = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    // A failure further on leaves a partial value in cp, so callers must test the length first.
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

size_t asciiRun(std::string_view text, size_t pos) {
  // Eight bytes at a time: documents are almost all ASCII.
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  size_t end = pos;
  for (uint64_t word = 0; end + sizeof word <= text.size(); end += sizeof word) {
    // memcpy, because the position need not be aligned for a uint64_t.
    std::memcpy(&word, text.data() + end, sizeof word);
    // Some byte of this word is not ASCII; end stays at the word's start and the byte loop below
    // finds which one. That loop also handles a tail shorter than eight bytes.
    if (word & kHighBits) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end - pos;
}

// Converts text[from...] in place: the 1252 byte of a code point is never
// longer than its UTF-8 sequence. Malformed sequences become one
// kReplacementChar per byte.
void convertUtf8InPlace(std::string& text, size_t from) {
  // out never passes pos, so writing cannot overwrite input still to be read. The two part at the
  // first multi-byte sequence.
  size_t out = from;
  for (size_t pos = from; pos < text.size();) {
    // ASCII runs, most of any XML, stay as they stand.
    const size_t run = asciiRun(text, pos);
    // memmove, since source and destination may overlap.
    if (out != pos) std::memmove(text.data() + out, text.data() + pos, run);
    out += run;
    pos += run;
    if (pos == text.size()) break;
    char32_t cp = 0;
    const size_t length = decodeUtf8(text, pos, cp);
    const auto byte = length == 0 ? std::nullopt : unicodeToAnsi(cp);
    text[out++] = byte ? static_cast<char>(*byte) : kReplacementChar;
    // After a malformed byte, decoding resumes at the very next one, so a valid character behind
    // it is still converted.
    pos += length == 0 ? 1 : length;
  }
  text.resize(out);
}

}  // namespace

char32_t ansiToUnicode(unsigned char c) {
  return (c >= 0x80 && c < 0xA0) ? kHighControls[c - 0x80] : c;
}

std::optional<unsigned char> unicodeToAnsi(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<unsigned char>(codePoint);
  }
  // Also finds the unassigned bytes, which the table maps to themselves: 0x81 is at index 1 and
  // returns 0x81. 0x0160 is at index 10 and returns 0x8A.
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

std::string ansi(std::string_view utf8) {
  return utf8ToAnsi(utf8);
}

std::string utf8ToAnsi(std::string_view utf8) {
  std::string out(utf8);
  convertUtf8InPlace(out, 0);
  return out;
}

std::optional<std::string> tryUtf8ToAnsi(std::string_view utf8) {
  std::string out(utf8);
  if (!utf8ToAnsiInPlace(out)) return std::nullopt;
  return out;
}

bool utf8ToAnsiInPlace(std::string& text) {
  const size_t ascii = asciiRun(text, 0);
  if (ascii == text.size()) return true;
  // Validated before the first write, because the conversion destroys its input. A valid character
  // that 1252 lacks is no failure: it becomes the replacement character and the result is true.
  if (!isValidUtf8(std::string_view(text).substr(ascii))) return false;
  convertUtf8InPlace(text, ascii);
  return true;
}

bool isValidUtf8(std::string_view text) {
  char32_t cp = 0;
  for (size_t pos = asciiRun(text, 0); pos < text.size(); pos += asciiRun(text, pos)) {
    const size_t length = decodeUtf8(text, pos, cp);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string ansiToUtf8(std::string_view text) {
  std::string out;
  appendAnsiAsUtf8(out, text);
  return out;
}

void appendAnsiAsUtf8(std::string& out, std::string_view text) {
  // The extra eighth is only an estimate for accented letters; the string grows if it falls short.
  // text must not be a view into out, which may reallocate here.
  out.reserve(out.size() + text.size() + text.size() / 8);
  for (size_t pos = 0; pos < text.size();) {
    const size_t run = asciiRun(text, pos);
    out.append(text, pos, run);
    pos += run;
    if (pos < text.size()) appendUtf8(out, ansiToUnicode(static_cast<unsigned char>(text[pos++])));
  }
}

namespace {

std::string mapped(std::string_view text, const std::array<char, 256>& table) {
  std::string out(text);
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  for (char& c : out) c = table[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace

std::string upperAnsi(std::string_view text) {
  return mapped(text, detail::kUpperTable);
}
std::string lowerAnsi(std::string_view text) {
  return mapped(text, detail::kLowerTable);
}

bool sameTextAnsi(std::string_view a, std::string_view b) {
  // Case mapping is one byte to one byte, so texts of different lengths cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (upperAnsi(a[i]) != upperAnsi(b[i])) return false;
  }
  return true;
}

}  // namespace bobinix
