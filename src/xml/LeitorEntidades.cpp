// The text of a field as XML means it: entities and character references
// decoded once, CDATA sections taken as they are written.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "base/Ansi.h"
#include "format/Strings.h"
#include "xml/Leitor.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kInicioCDATA = "<![CDATA[";
constexpr std::string_view kFimCDATA = "]]>";

// The code point of a well-formed reference's digits; nothing otherwise.
std::optional<char32_t> codePointOf(std::string_view digits, int base) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (digits.empty() || error != std::errc() || stop != end || value > 0x10FFFF) {
    return std::nullopt;
  }
  return value;
}

// A code point as a 1252 character. 128 to 159 are taken as the 1252
// characters of those bytes: software that thinks in 1252 writes the euro
// sign as &#128;.
char characterOf(char32_t codePoint) {
  if (codePoint < 0x100) return static_cast<char>(codePoint);
  return static_cast<char>(unicodeToAnsi(codePoint).value_or(kReplacementChar));
}

// The digits of a reference the program reads: the largest code point has
// seven, and a few leading zeros may come before them.
constexpr size_t kDigitosReferencia = 12;

// A character reference at `pos` ("&#233;", "&#xE9;"), appended to `out`;
// where the text goes on after it, or npos when it is none.
size_t appendReference(std::string& out, std::string_view texto, size_t pos) {
  const bool hex = texto.compare(pos, 3, "&#x") == 0;
  const size_t digits = pos + (hex ? 3 : 2);
  // Looked for nearby only: a text of many "&#" without ";" is read in one pass.
  const size_t semicolon = texto.substr(0, digits + kDigitosReferencia + 1).find(';', digits);
  if (semicolon == npos) return npos;
  const auto codePoint = codePointOf(texto.substr(digits, semicolon - digits), hex ? 16 : 10);
  if (!codePoint) return npos;
  out += characterOf(*codePoint);
  return semicolon + 1;
}

// What the older readers made of a hexadecimal reference that is not
// well-formed: the pairs of digits up to the next ";" or the end, or the
// digits themselves.
size_t appendMalformedHex(std::string& out, std::string_view texto, size_t pos) {
  const size_t semicolon = texto.find(';', pos);
  const size_t digitsEnd = semicolon == npos ? texto.size() : semicolon;
  const std::string_view digits = texto.substr(pos + 3, digitsEnd - pos - 3);
  out += TLeitor::HexParaTexto(digits).value_or(std::string(digits));
  return semicolon == npos ? texto.size() : semicolon + 1;
}

// A CDATA section at `pos`, its text appended as it is.
size_t appendCDATA(std::string& out, std::string_view texto, size_t pos) {
  const size_t inicio = pos + kInicioCDATA.size();
  const size_t fim = texto.find(kFimCDATA, inicio);
  out.append(texto.substr(inicio, fim == npos ? npos : fim - inicio));
  return fim == npos ? texto.size() : fim + kFimCDATA.size();
}

// One of the five entities at `pos`, appended; npos when there is none.
size_t appendEntity(std::string& out, std::string_view texto, size_t pos) {
  static constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& [entity, character] : kEntities) {
    if (texto.compare(pos, entity.size(), entity) == 0) {
      out += character;
      return pos + entity.size();
    }
  }
  return npos;
}

// Where the next "&" and the next "<" are: two searches of one byte each are
// faster than one for either, and each is searched again only once passed.
class ProximosEspeciais {
 public:
  explicit ProximosEspeciais(std::string_view texto)
      : texto_(texto), ecomercial_(texto.find('&')), menor_(texto.find('<')) {}
  size_t From(size_t pos) {
    if (ecomercial_ < pos) ecomercial_ = texto_.find('&', pos);
    if (menor_ < pos) menor_ = texto_.find('<', pos);
    return std::min({ecomercial_, menor_, texto_.size()});
  }

 private:
  std::string_view texto_;
  size_t ecomercial_;
  size_t menor_;
};

}  // namespace

std::string TLeitor::DecodificaEntidades(std::string_view texto) {
  ProximosEspeciais proximos(texto);
  if (proximos.From(0) == texto.size()) return trim(texto);
  // One pass: what an entity produces is final, so "&amp;lt;" reads "&lt;".
  std::string out;
  out.reserve(texto.size());
  for (size_t pos = 0; pos < texto.size();) {
    const size_t next = proximos.From(pos);
    out.append(texto, pos, next - pos);
    pos = next;
    if (pos == texto.size()) break;
    size_t after = npos;
    if (texto.compare(pos, kInicioCDATA.size(), kInicioCDATA) == 0) {
      after = appendCDATA(out, texto, pos);
    } else if (texto.compare(pos, 2, "&#") == 0) {
      after = appendReference(out, texto, pos);
      if (after == npos && texto.compare(pos, 3, "&#x") == 0) {
        after = appendMalformedHex(out, texto, pos);
      }
    } else if (texto[pos] == '&') {
      after = appendEntity(out, texto, pos);
    }
    if (after == npos) {
      out += texto[pos++];  // a plain "&" or "<"
    } else {
      pos = after;
    }
  }
  return trim(out);
}

std::optional<std::string> TLeitor::HexParaTexto(std::string_view texto) {
  const std::string digits = trim(texto);
  std::string out;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    unsigned value = 0;
    const char* first = digits.data() + i;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    if (error != std::errc() || end != first + 2) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

}  // namespace bobinix
