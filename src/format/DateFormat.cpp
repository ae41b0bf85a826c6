#include "format/DateFormat.h"

#include <array>
#include <optional>

#include "format/Ansi.h"
#include "format/TextShaping.h"

namespace bobinix {
namespace {

enum class Field { Year, ShortYear, Day, Month, Hour, Minute, Second, Millisecond };

struct FieldCode {
  std::string_view letters;  // upper case; the mask may use either case
  Field field;
};

// Longer codes first, so YYYY wins over YY.
constexpr std::array<FieldCode, 8> kFieldCodes = {{{"YYYY", Field::Year},
                                                   {"YY", Field::ShortYear},
                                                   {"DD", Field::Day},
                                                   {"MM", Field::Month},
                                                   {"HH", Field::Hour},
                                                   {"NN", Field::Minute},
                                                   {"SS", Field::Second},
                                                   {"ZZZ", Field::Millisecond}}};

bool codeAt(std::string_view mask, size_t pos, std::string_view letters) {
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

std::string fieldText(Field field, const DateTimeParts& p) {
  switch (field) {
    case Field::Year:
      return ZerosEsquerda(p.year, 4);
    case Field::ShortYear:
      return ZerosEsquerda(p.year % 100, 2);
    case Field::Day:
      return ZerosEsquerda(p.day, 2);
    case Field::Month:
      return ZerosEsquerda(p.month, 2);
    case Field::Hour:
      return ZerosEsquerda(p.hour, 2);
    case Field::Minute:
      return ZerosEsquerda(p.minute, 2);
    case Field::Second:
      return ZerosEsquerda(p.second, 2);
    case Field::Millisecond:
      return ZerosEsquerda(p.millisecond, 3);
  }
  return {};
}

}  // namespace

std::string FormataDataHoraBR(DateTime valor, std::string_view mascara) {
  const std::string_view mask = mascara.empty() ? "DD/MM/YYYY hh:nn:ss" : mascara;
  const DateTimeParts parts = decodeDateTime(valor);
  std::string out;
  std::optional<Field> previous;
  for (size_t pos = 0; pos < mask.size();) {
    const std::optional<FieldCode> code = fieldCodeAt(mask, pos);
    if (!code) {
      out += mask[pos++];
      continue;
    }
    Field field = code->field;
    if (field == Field::Month && previous == Field::Hour) field = Field::Minute;
    out += fieldText(field, parts);
    previous = field;
    pos += code->letters.size();
  }
  return out;
}

}  // namespace bobinix
