/*
 * Turns text into integers and doubles in two layers. The try functions do the parsing and return
 * nothing on failure; the others call them and raise EConvertError with the text as the caller
 * gave it. TextoParaNumero and TextoParaNumeroPadrao sit on top and turn commas into points before
 * the strict float reading.
 */
#include "format/Convert.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/Errors.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

// Checks the whole text by hand, since from_chars alone would accept "inf" and "nan" and stop
// quietly at trailing characters. "5." and ".5" pass; "." and "1e" do not.
bool isFloatSyntax(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::optional<int64_t> tryStrToInt64(std::string_view text) {
  const std::string_view s = trimView(text);
  std::string_view digits = s;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // from_chars reads a minus but no plus, so the plus is taken off first. Without this test "+-5"
  // would then be read as -5.
  if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && s.front() == '+')) {
    return std::nullopt;
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

int64_t strToInt64(std::string_view text) {
  const auto value = tryStrToInt64(text);
  if (!value) throw EConvertError::invalidInteger(text);
  return *value;
}

std::optional<int32_t> tryStrToInt(std::string_view text, int32_t minimo, int32_t maximo) {
  const auto value = tryStrToInt64(text);
  // The range is tested on the 64-bit value, before the cast: 3000000000 is refused here instead
  // of wrapping round.
  if (!value || *value < minimo || *value > maximo) return std::nullopt;
  return static_cast<int32_t>(*value);
}

int32_t strToInt(std::string_view text) {
  const auto value = tryStrToInt(text);
  if (!value) throw EConvertError::invalidInteger(text);
  return *value;
}

std::optional<double> tryStrToFloat(std::string_view text) {
  const std::string_view s = trimView(text);
  if (!isFloatSyntax(s)) return std::nullopt;
  std::string_view body = s;
  // The syntax check has guaranteed at least one digit, so front() has a character to read.
  if (body.front() == '+') body.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  // An exponent too large for a double, as in "1e999", passes the syntax check and is refused
  // here.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double strToFloat(std::string_view text) {
  const auto value = tryStrToFloat(text);
  if (!value) throw EConvertError::invalidFloat(text);
  return *value;
}

}  // namespace bobinix

namespace bobinix {
namespace {

std::string withDecimalPoint(std::string_view texto) {
  std::string s = trim(texto);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return s;
}

}  // namespace

double TextoParaNumero(std::string_view texto) {
  const std::string s = withDecimalPoint(texto);
  const auto value = tryStrToFloat(s);
  // The message quotes the caller's text, not the copy with its commas replaced.
  if (!value) throw EConvertError::invalidFloat(texto);
  return *value;
}

double TextoParaNumeroPadrao(std::string_view texto, double padrao) {
  if (texto.empty()) return padrao;
  // Most numbers already have the point: they are read where they lie.
  const auto value = texto.find(',') == std::string_view::npos
                         ? tryStrToFloat(texto)
                         : tryStrToFloat(withDecimalPoint(texto));
  return value.value_or(padrao);
}

}  // namespace bobinix
