#pragma once

// The one rule by which coded XML fields (environment, tax situation, payment
// kind...) become enumerations. Each field has its ordered list of pairs.

#include <span>
#include <string>
#include <string_view>

#include "format/Ansi.h"

namespace bobinix {

template <class E>
struct CodigoEnum {
  std::string_view codigo;
  E valor;
};

// Text to value: codes compared without regard to letter case, the last
// matching pair wins; no match gives the first pair's value and ok = false.
template <class E>
E TextoParaEnum(bool& ok, std::string_view texto, std::span<const CodigoEnum<E>> lista) {
  ok = false;
  E resultado = lista.empty() ? E{} : lista.front().valor;
  for (const auto& par : lista) {
    if (sameTextAnsi(par.codigo, texto)) {
      resultado = par.valor;
      ok = true;
    }
  }
  return resultado;
}

// Value to text: the code of the pair holding the value, or empty text.
template <class E>
std::string EnumParaTexto(E valor, std::span<const CodigoEnum<E>> lista) {
  for (const auto& par : lista) {
    if (par.valor == valor) return std::string(par.codigo);
  }
  return {};
}

}  // namespace bobinix
