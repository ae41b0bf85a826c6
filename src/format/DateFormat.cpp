/*
 * Writes a date-time through a mask, scanning it from left to right. At each position a field code
 * is looked up in a table that ties its letters to a member of DateTimeParts; a match prints that
 * member, and a character that starts no code is copied. The last field printed is remembered,
 * because it decides what MM means.
 */
#include "format/DateFormat.h"

#include <array>
#include <optional>

#include "base/Ansi.h"
#include "format/TextShaping.h"

namespace bobinix {
namespace {

struct FieldCode {
  std::string_view letters;  // upper case; the mask may use either case
  int DateTimeParts::*part;
  int digits;
};

// Longer codes first, so YYYY wins over YY.
constexpr std::array<FieldCode, 8> kFieldCodes = {{{"YYYY", &DateTimeParts::year, 4},
                                                   {"YY", &DateTimeParts::year, 2},
                                                   {"DD", &DateTimeParts::day, 2},
                                                   {"MM", &DateTimeParts::month, 2},
                                                   {"HH", &DateTimeParts::hour, 2},
                                                   {"NN", &DateTimeParts::minute, 2},
                                                   {"SS", &DateTimeParts::second, 2},
                                                   {"ZZZ", &DateTimeParts::millisecond, 3}}};

bool codeAt(std::string_view mask, size_t pos, std::string_view letters) {
  // The caller keeps pos below mask.size(), so this unsigned subtraction cannot wrap.
  if (mask.size() - pos < letters.size()) return false;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (upperAnsi(mask[pos + i]) != letters[i]) return false;
  }
  return true;
}

std::optional<FieldCode> fieldCodeAt(std::string_view mask, size_t pos) {
  for (const FieldCode& code : kFieldCodes) {
    if (codeAt(mask, pos, code.letters)) return code;
  }
  return std::nullopt;
}

// The field's last `digits` digits, zero-padded: YY is the year modulo 100.
std::string fieldText(int value, int digits) {
  // For YY and 2024 the modulus is 100, which leaves 24.
  int modulus = 1;
  for (int i = 0; i < digits; ++i) modulus *= 10;
  return ZerosEsquerda(value % modulus, digits);
}

}  // namespace

std::string FormataDataHoraBR(DateTime valor, std::string_view mascara) {
  const std::string_view mask = mascara.empty() ? "DD/MM/YYYY hh:nn:ss" : mascara;
  const DateTimeParts parts = decodeDateTime(valor);
  std::string out;
  int DateTimeParts::*previous = nullptr;
  for (size_t pos = 0; pos < mask.size();) {
    const std::optional<FieldCode> code = fieldCodeAt(mask, pos);
    if (!code) {
      out += mask[pos++];
      continue;
    }
    int DateTimeParts::*part = code->part;
    // In "hh:mm" the ":" leaves previous at the hour, so MM prints minutes. In "hh DD/MM" the day
    // comes between, and MM is the month again.
    if (part == &DateTimeParts::month && previous == &DateTimeParts::hour) {
      part = &DateTimeParts::minute;
    }
    out += fieldText(parts.*part, code->digits);
    // Stores the part after the switch to minutes, so a second MM straight after "hh:mm" prints
    // the month.
    previous = part;
    pos += code->letters.size();
  }
  return out;
}

}  // namespace bobinix
