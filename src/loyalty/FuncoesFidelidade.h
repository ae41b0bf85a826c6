#pragma once

// Small pieces the loyalty documents share: their integer conversion, the
// barcode text, the "Impresso em" lines, the address block and the paper
// height of their receipts.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/DateTime.h"

namespace bobinix {

// A 32-bit integer as the runtime converts it (blanks around, a sign), or
// nothing.
std::optional<int32_t> TentarInteiro(std::string_view texto);
// The same with 0 for anything else.
int32_t InteiroOuZero(std::string_view texto);

// Eight characters: the number right-aligned in seven, filled with "0" (or
// cut to its last seven), then its check digit. EConvertError when the seven
// are not all digits.
std::string CodigoBarrasFidelidade(std::string_view numero);

// "Impresso em: dd/mm/yyyy as hh:mm".
std::string ImpressoEm(DateTime agora);
// The same, 29 blanks, then "Operador: " and the code.
std::string ImpressoEmOperador(DateTime agora, int32_t operador);

// The texts that are not empty, in their order.
std::vector<std::string_view> NaoVazios(std::initializer_list<std::string_view> textos);

// Millimetres of paper for bands this many pixels high: at 3.75 pixels a
// millimetre, plus 20, never under 100.
double AlturaPapelMm(double alturaBandas);

}  // namespace bobinix
