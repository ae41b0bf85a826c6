/*
 * Fixes the separators and the default masks for formatNumber and shortestDecimalText, so that
 * callers get number text that is independent of the locale.
 */
#include "format/NumberFormat.h"

#include <algorithm>

#include "format/NumberMask.h"

namespace bobinix {

std::string MascaraDecimal(int casas, bool agrupar) {
  if (casas < 1) return "0";
  std::string mask = agrupar ? ",0." : "0.";
  mask.append(static_cast<size_t>(casas), '0');
  return mask;
}

std::string FormataNumeroBR(double valor, std::string_view mascara) {
  return formatNumber(valor, mascara.empty() ? ",0.00" : mascara,
                      NumberSeparators{.decimalPoint = ',', .thousands = '.'});
}

// With no thousands separator, a "," in the mask writes nothing: 1234.5 with ",0.00" and '.' gives
// "1234.50".
std::string NumeroComSeparador(double valor, char separadorDecimal, std::string_view mascara) {
  if (!mascara.empty()) {
    return formatNumber(valor, mascara,
                        NumberSeparators{.decimalPoint = separadorDecimal, .thousands = {}});
  }
  std::string text = shortestDecimalText(valor);
  std::replace(text.begin(), text.end(), '.', separadorDecimal);
  return text;
}

}  // namespace bobinix
