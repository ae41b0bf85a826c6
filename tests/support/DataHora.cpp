/*
 * Parses the text with sscanf, which stops at the first mismatch, so "2024-05-01" gives midnight
 * of that day.
 */
#include "support/DataHora.h"

#include <cstdio>
#include <string>

namespace bobinix::test {

DateTime dataHora(std::string_view texto) {
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0;
  std::sscanf(std::string(texto).c_str(), "%d-%d-%d %d:%d:%d", &ano, &mes, &dia, &hora, &minuto,
              &segundo);
  return dataHora(ano, mes, dia, hora, minuto, segundo);
}

}  // namespace bobinix::test
