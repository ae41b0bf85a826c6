#pragma once

// The one rule by which coded XML fields (environment, tax situation, payment
// kind...) become enumerations. Each field has its ordered list of pairs.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/Ansi.h"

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

// The same rule where only the value matters: an unknown code reads as the
// list's first value.
template <class E, size_t N>
E EnumDoCodigo(std::string_view codigo, const std::array<CodigoEnum<E>, N>& lista) {
  bool ok = false;
  return TextoParaEnum(ok, codigo, std::span<const CodigoEnum<E>>(lista));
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
