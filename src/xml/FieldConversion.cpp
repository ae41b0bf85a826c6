#include "xml/FieldConversion.h"

#include <algorithm>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/Strings.h"
#include "format/TextShaping.h"
#include "xml/Leitor.h"

namespace bobinix {
namespace {

constexpr size_t npos = std::string_view::npos;

// A part of a date or time at a 1-based position: digits only.
int datePart(std::string_view text, size_t position, size_t length, bool& ok) {
  const std::string_view digits =
      position - 1 + length <= text.size() ? text.substr(position - 1, length) : "";
  const bool numeric = !digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit);
  const auto value = numeric ? tryStrToInt(digits) : std::nullopt;
  if (!value) ok = false;
  return value.value_or(0);
}

struct DateLayout {
  size_t year, month, day, hour, minute, second;  // 1-based; 0 = not in the text
};

DateLayout layoutOf(TipoCampo tipo, std::string_view content) {
  switch (tipo) {
    case TipoCampo::ctData:
      return {1, 6, 9, 0, 0, 0};
    case TipoCampo::ctDataHora:
      // "dd/mm/yyyy hh:nn:ss": the time starts after the blank, at 12.
      return content.find('/') != npos ? DateLayout{7, 4, 1, 12, 15, 18}
                                       : DateLayout{1, 6, 9, 12, 15, 18};
    case TipoCampo::ctHora:
      return {0, 0, 0, 1, 4, 7};
    case TipoCampo::ctDataCompacta:
      return {1, 5, 7, 0, 0, 0};
    case TipoCampo::ctHoraCompacta:
      return {0, 0, 0, 1, 3, 5};
    case TipoCampo::ctDataBR:
      return {7, 4, 1, 0, 0, 0};
    default:
      return {1, 5, 7, 9, 11, 13};  // ctDataHoraCompacta
  }
}

EConvertError dateError(TipoCampo tipo, std::string_view content) {
  switch (tipo) {
    case TipoCampo::ctHora:
    case TipoCampo::ctHoraCompacta:
      return EConvertError::invalidTime(content);
    case TipoCampo::ctDataHora:
    case TipoCampo::ctDataHoraCompacta:
      return EConvertError::invalidDateTime(content);
    default:
      return EConvertError::invalidDate(content);
  }
}

DateTime readDateTime(TipoCampo tipo, std::string_view content) {
  const DateLayout layout = layoutOf(tipo, content);
  bool ok = true;
  DateTime date = 0;
  DateTime time = 0;
  if (layout.year != 0) {
    const int y = datePart(content, layout.year, 4, ok);
    const int m = datePart(content, layout.month, 2, ok);
    const int d = datePart(content, layout.day, 2, ok);
    ok = ok && tryEncodeDate(y, m, d, date);
  }
  if (layout.hour != 0) {
    const int h = datePart(content, layout.hour, 2, ok);
    const int n = datePart(content, layout.minute, 2, ok);
    const int s = datePart(content, layout.second, 2, ok);
    ok = ok && tryEncodeTime(h, n, s, 0, time);
  }
  if (!ok) throw dateError(tipo, content);
  return date < 0 ? date - time : date + time;
}

// The digits of the text; none, or too many for 32 bits, read 0.
FieldValue readInteger(std::string_view content) {
  return tryStrToInt(ApenasDigitos(content)).value_or(0);
}

}  // namespace

FieldValue ConverteCampo(TipoCampo tipo, std::string_view conteudo, std::string_view tag) {
  switch (tipo) {
    case TipoCampo::ctTexto:
      return TLeitor::DecodificaEntidades(conteudo);
    case TipoCampo::ctTextoBruto:
      return std::string(conteudo);
    case TipoCampo::ctInteiro:
      return readInteger(conteudo);
    case TipoCampo::ctDecimal:
      return conteudo.empty() ? FieldValue() : FieldValue(TextoParaNumeroPadrao(conteudo, 0));
    case TipoCampo::ctData:
    case TipoCampo::ctDataHora:
    case TipoCampo::ctHora:
    case TipoCampo::ctDataCompacta:
    case TipoCampo::ctHoraCompacta:
    case TipoCampo::ctDataBR:
    case TipoCampo::ctDataHoraCompacta:
      return conteudo.empty() ? FieldValue() : FieldValue(readDateTime(tipo, conteudo));
  }
  throw Exception("Tag <" + upperAnsi(tag) + ansi("> com conteúdo inválido. ") +
                  std::string(conteudo));
}

std::optional<int> FusoHorarioXML(std::string_view dataHora) {
  // After "yyyy-mm-ddThh:nn:ss", and any fraction of a second.
  constexpr size_t kFimDaHora = 19;
  const std::string_view texto = trimView(dataHora);
  if (texto.size() > kFimDaHora && texto.back() == 'Z') return 0;
  constexpr size_t kTamanhoFuso = 6;  // "-03:00"
  if (texto.size() < kFimDaHora + kTamanhoFuso) return std::nullopt;
  const std::string_view fuso = texto.substr(texto.size() - kTamanhoFuso);
  bool ok = (fuso[0] == '+' || fuso[0] == '-') && fuso[3] == ':';
  const int horas = datePart(fuso, 2, 2, ok);
  const int minutos = datePart(fuso, 5, 2, ok);
  if (!ok || horas > 14 || minutos > 59) return std::nullopt;
  const int total = horas * 60 + minutos;
  return fuso[0] == '-' ? -total : total;
}

}  // namespace bobinix
