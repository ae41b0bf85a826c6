/*
 * Checks and decodes Base64 text. Decoding does no checking of its own, so the text has to pass
 * EhBase64 first.
 */
#include "posprinter/Base64.h"

#include <algorithm>

namespace bobinix {
namespace {

int valorBase64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string_view semPreenchimento(std::string_view texto) {
  // Takes off two signs at most; a third stays in the data and fails the check.
  for (int i = 0; i < 2 && !texto.empty() && texto.back() == '='; ++i) texto.remove_suffix(1);
  return texto;
}

}  // namespace

bool EhBase64(std::string_view texto) {
  if (texto.empty() || texto.size() % 4 != 0) return false;
  const std::string_view dados = semPreenchimento(texto);
  return std::all_of(dados.begin(), dados.end(), [](char c) { return valorBase64(c) >= 0; });
}

std::string DecodificarBase64(std::string_view texto) {
  std::string bytes;
  unsigned acumulado = 0;
  int bits = 0;
  for (const char c : semPreenchimento(texto)) {
    acumulado = (acumulado << 6) | static_cast<unsigned>(valorBase64(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // "QQ==" brings 16 and 16, 12 bits in all: the upper 8 give 0x41, "A", and the 4 left over
      // are never written.
      bytes += static_cast<char>((acumulado >> bits) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace bobinix
