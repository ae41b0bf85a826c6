/*
 * Converts and formats the small values of the loyalty receipts, with no state of its own.
 */
#include "loyalty/FuncoesFidelidade.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "format/Convert.h"
#include "format/DateFormat.h"
#include "monitor/FuncoesTexto.h"

namespace bobinix {

std::optional<int32_t> TentarInteiro(std::string_view texto) {
  // Parsed as 64 bits first, so that 2147483648 is seen to be out of range and gives nothing
  // instead of wrapping to a negative number.
  const std::optional<int64_t> numero = tryStrToInt64(texto);
  if (!numero || *numero < std::numeric_limits<int32_t>::min() ||
      *numero > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*numero);
}

int32_t InteiroOuZero(std::string_view texto) {
  return TentarInteiro(texto).value_or(0);
}

std::string CodigoBarrasFidelidade(std::string_view numero) {
  // "123" becomes "0000123", and the check digit is computed over the zeros too.
  const std::string sete = FormataTexto(numero, 7, false, '0');
  return sete + DigitoVerificador(sete);
}

std::string ImpressoEm(DateTime agora) {
  return "Impresso em: " + FormataDataHoraBR(agora, "DD/MM/YYYY") + " as " +
         FormataDataHoraBR(agora, "hh:nn");
}

std::string ImpressoEmOperador(DateTime agora, int32_t operador) {
  return ImpressoEm(agora) + std::string(29, ' ') + "Operador: " + std::to_string(operador);
}

std::vector<std::string_view> NaoVazios(std::initializer_list<std::string_view> textos) {
  // The views borrow the callers' characters, so the source strings must outlive the result.
  std::vector<std::string_view> preenchidos;
  for (const std::string_view texto : textos)
    if (!texto.empty()) preenchidos.push_back(texto);
  return preenchidos;
}

double AlturaPapelMm(double alturaBandas) {
  // The fraction is dropped before the 20 mm are added: 379 pixels give 121, while 200 give 73,
  // raised to 100.
  return std::max(100.0, std::trunc(alturaBandas / 3.75) + 20);
}

}  // namespace bobinix
