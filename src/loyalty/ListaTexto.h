#pragma once

// The lines of a text as the list layout prints them: the report bracket
// tags of a line become its row's style, alignment or barcode flag.

#include <string_view>
#include <vector>

#include "loyalty/Dados.h"

namespace bobinix {

// The row of line `numero` (from 1). Closing tags are dropped; "[BARRA]"
// makes the rest of the line a barcode's digits; otherwise "[NEG]", "[ITA]"
// and the first of "[CEN]", "[DIR]", "[ESQ]", "[JUS]" style the trimmed
// text. Other bracketed texts stay and print as written.
LinhaLista LinhaDaLista(int numero, std::string_view linha);

// Empties cdsLista and fills it, a row a line.
void PreencheLista(const std::vector<std::string_view>& linhas, TDados& dados);

// The code a list barcode draws: Code 128 C takes digits in pairs, so an odd
// count gets a zero on the left.
std::string CodigoBarrasLista(std::string_view texto);

}  // namespace bobinix
