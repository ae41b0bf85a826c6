#include "nfce/ConfiguracoesNFe.h"

#include <limits>

#include "format/Convert.h"
#include "format/Strings.h"

namespace bobinix {

void TGeralConfNFe::SetIdCSC(std::string_view idCSC) {
  const auto numero = tryStrToInt64(idCSC);
  const bool valido = numero && *numero >= 0 && *numero <= std::numeric_limits<int32_t>::max();
  std::string digitos = std::to_string(valido ? *numero : 0);
  // Padded, never cut: an id of seven digits keeps them all.
  if (digitos.size() < 6) digitos.insert(0, 6 - digitos.size(), '0');
  idCSC_ = std::move(digitos);
}

void TGeralConfNFe::SetCSC(std::string_view csc) {
  csc_ = trim(csc);
}

}  // namespace bobinix
