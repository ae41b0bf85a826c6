#pragma once

#include <string_view>

#include "format/DateTime.h"

namespace bobinix::test {

// A date-time from its parts.
inline DateTime dataHora(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0) {
  return encodeDateTime({ano, mes, dia, hora, minuto, segundo, 0});
}

// The same from "yyyy-mm-dd hh:nn:ss"; what the text leaves out is zero.
DateTime dataHora(std::string_view texto);

}  // namespace bobinix::test
