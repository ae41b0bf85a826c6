/*
 * Builds the fixed-width fields, formatted document numbers, check digits and byte counts that end
 * up in print or in the log. The functions keep no state and work byte by byte, which the one-byte
 * character set allows. Digits are taken out first, then punctuated by position, while free text
 * is upper-cased before its accents are dropped and it is cut or filled.
 */
#include "monitor/FuncoesTexto.h"

#include <array>
#include <charconv>
#include <cmath>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Strings.h"
#include "format/TextShaping.h"

namespace bobinix {
namespace {

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAllowedFill(char c) {
  return isDigit(c) || isAsciiLetter(c) ||
         std::string_view("#$%&*+").find(c) != std::string_view::npos;
}

bool isPrintableField(char c) {
  static constexpr std::string_view kPunctuation = "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>";
  return c == ' ' || isDigit(c) || isAsciiLetter(c) ||
         kPunctuation.find(c) != std::string_view::npos;
}

// Upper-case accented letters lose their accent; anything else unprintable
// becomes a space.
char unaccented(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 0xC0 && b <= 0xC4) return 'A';
  if (b == 0xC7) return 'C';
  if (b >= 0xC8 && b <= 0xCB) return 'E';
  if (b >= 0xCC && b <= 0xCF) return 'I';
  if (b == 0xD1) return 'N';
  if (b >= 0xD2 && b <= 0xD6) return 'O';
  if (b >= 0xD9 && b <= 0xDC) return 'U';
  return ' ';
}

// A start or count past the end gives what is there.
std::string_view part(std::string_view text, size_t start, size_t count) {
  // Without the test, substr would throw for a start past the end; short document numbers rely on
  // getting an empty group instead.
  return start < text.size() ? text.substr(start, count) : std::string_view();
}

// Halves round away from zero; the decimal separator is the Brazilian comma.
std::string twoDecimals(double value) {
  // Large enough for the longest value FormataBytes can pass, a negative int64 left in bytes:
  // sign, 19 digits, point and two decimals, 23 characters.
  char buffer[32];
  const double rounded = std::round(value * 100) / 100;
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  return replaceAll(std::string_view(buffer, result.ptr), ".", ",");
}

}  // namespace

std::string SeStr(bool condicao, std::string_view seVerdadeiro, std::string_view seFalso) {
  return std::string(condicao ? seVerdadeiro : seFalso);
}

std::string SoNumeros(std::string_view texto) {
  return ApenasDigitos(texto);
}

std::string FormataCNPJCPF(std::string_view texto) {
  const std::string d = SoNumeros(texto);
  if (d.empty()) return {};
  if (d.size() == 14) {
    return std::string(part(d, 0, 2)) + "." + std::string(part(d, 2, 3)) + "." +
           std::string(part(d, 5, 3)) + "/" + std::string(part(d, 8, 4)) + "-" +
           std::string(part(d, 12, 2));
  }
  // "12345" gives "123.45.-", and digits after the eleventh are dropped.
  return std::string(part(d, 0, 3)) + "." + std::string(part(d, 3, 3)) + "." +
         std::string(part(d, 6, 3)) + "-" + std::string(part(d, 9, 2));
}

std::string FormataTexto(std::string_view texto, int tamanho, bool alinhaEsquerda,
                         char preenchimento) {
  if (tamanho <= 0) return {};
  const char fill = isAllowedFill(preenchimento) ? preenchimento : ' ';
  // Upper case comes first because unaccented knows only the capital letters, so "é" reaches it as
  // "É" and becomes "E".
  std::string s = trim(upperAnsi(texto));
  for (char& c : s) {
    if (!isPrintableField(c)) c = unaccented(c);
  }
  const auto width = static_cast<size_t>(tamanho);
  const std::string padding(width > s.size() ? width - s.size() : 0, fill);
  // Cutting keeps the start of left-aligned text but the end of right-aligned text: "ABCDE" in 3
  // characters gives "ABC" or "CDE".
  const std::string result = alinhaEsquerda
                                 ? s.substr(0, width) + padding
                                 : padding + s.substr(s.size() > width ? s.size() - width : 0);
  // The text is already upper case; this pass raises a letter used as the fill, so "x" pads as
  // "X".
  return upperAnsi(result);
}

char DigitoVerificador(std::string_view numero) {
  static constexpr std::array<int, 7> kPesos = {1, 3, 1, 3, 1, 3, 1};
  int soma = 0;
  // Characters after the seventh are ignored.
  for (size_t i = 0; i < kPesos.size(); ++i) {
    const std::string_view digito = part(numero, i, 1);
    if (digito.empty() || !isDigit(digito[0])) throw EConvertError::invalidInteger(digito);
    soma += kPesos[i] * (digito[0] - '0');
  }
  // For "1234567" the weighted sum is 1+6+3+12+5+18+7 = 52, so the digit is 8. The outer remainder
  // turns 10 into 0 when the sum is a multiple of ten.
  return static_cast<char>('0' + (10 - soma % 10) % 10);
}

std::string FormataBytes(int64_t valor) {
  // An int64 reaches at most 8 EB, so the table never runs out.
  static constexpr std::array<std::string_view, 7> kUnidades = {"Bytes", "KB", "MB", "GB",
                                                                "TB",    "PB", "EB"};
  auto v = static_cast<double>(valor);
  size_t unidade = 0;
  // A negative value never enters the loop and is shown in bytes.
  while (v >= 1024) {
    v /= 1024;
    ++unidade;
  }
  // Keeps the number below four digits: 1000 bytes becomes 0.9766 and prints as "0,98 KB".
  if (v >= 1000) {
    v /= 1024;
    ++unidade;
  }
  return twoDecimals(v) + " " + std::string(kUnidades[unidade]);
}

}  // namespace bobinix
