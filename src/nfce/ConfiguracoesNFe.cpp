#include "nfce/ConfiguracoesNFe.h"

#include <limits>

#include "format/Convert.h"
#include "format/Strings.h"

namespace bobinix {

void TGeralConfNFe::SetIdCSC(std::string_view idCSC) {
  const int32_t numero = tryStrToInt(idCSC, 0, std::numeric_limits<int32_t>::max()).value_or(0);
  std::string digitos = std::to_string(numero);
  // Padded, never cut: an id of seven digits keeps them all.
  if (digitos.size() < 6) digitos.insert(0, 6 - digitos.size(), '0');
  idCSC_ = std::move(digitos);
}

void TGeralConfNFe::SetCSC(std::string_view csc) {
  csc_ = trim(csc);
}

}  // namespace bobinix
