/*
 * Gives the name to print for each payment kind; names with accents pass through ansi, the plain
 * ones need no conversion.
 */
#include "sat/CFeCodigos.h"

#include "base/Ansi.h"

namespace bobinix {

std::string DescricaoMP(TpcnCodigoMP codigo) {
  switch (codigo) {
    case TpcnCodigoMP::mpDinheiro:
      return "Dinheiro";
    case TpcnCodigoMP::mpCheque:
      return "Cheque";
    case TpcnCodigoMP::mpCartaodeCredito:
      return ansi("Cartão de Crédito");
    case TpcnCodigoMP::mpCartaodeDebito:
      return ansi("Cartão de Débito");
    case TpcnCodigoMP::mpCreditoLoja:
      return ansi("Crédito Loja");
    case TpcnCodigoMP::mpValeAlimentacao:
      return ansi("Vale Alimentação");
    case TpcnCodigoMP::mpValeRefeicao:
      return ansi("Vale Refeição");
    case TpcnCodigoMP::mpValePresente:
      return "Vale Presente";
    case TpcnCodigoMP::mpValeCombustivel:
      return ansi("Vale Combustível");
    case TpcnCodigoMP::mpOutros:
      return "Outros";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new kind has no case.
  return {};
}

}  // namespace bobinix
