#pragma once

// The product list of a points redemption: items separated by ";º", each
// "CD_PRODUTO=..|DS_PRODUTO=..|QT_PONTO=..", as the point of sale sends it
// in DS_LSTPRODUTOS, closed by "º;º".

#include <string_view>

#include "loyalty/Dados.h"

namespace bobinix {

inline constexpr std::string_view kChaveListaProdutos = "DS_LSTPRODUTOS";
inline constexpr std::string_view kItemListaProdutos = "DS_LSTPRODUTOS=";
inline constexpr std::string_view kFimListaProdutos = "\xBA;\xBA";  // "º;º"

// Empties cdsProdutos and fills it from the list, logging each field. The
// first bad item is logged and ends the reading; the rows before it stay.
void PreencheProdutos(std::string_view lista, TDados& dados);

}  // namespace bobinix
