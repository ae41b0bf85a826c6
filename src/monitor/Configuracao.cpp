/*
 * Converts decimal edits by turning the comma into a point before the number conversion.
 */
#include "monitor/Configuracao.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"
#include "format/Convert.h"

namespace bobinix {

std::optional<double> TentarDecimalDaConfiguracao(std::string_view texto) {
  // Refused before the swap, since "0.8" would otherwise convert just as "0,8" does after it.
  if (texto.find('.') != std::string_view::npos) return std::nullopt;
  std::string comPonto(texto);
  std::replace(comPonto.begin(), comPonto.end(), ',', '.');
  return tryStrToFloat(comPonto);
}

double DecimalDaConfiguracao(std::string_view texto) {
  if (const auto valor = TentarDecimalDaConfiguracao(texto)) return *valor;
  throw EConvertError::invalidFloat(texto);
}

}  // namespace bobinix
