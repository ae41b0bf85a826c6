#include "posprinter/TextoLiteral.h"

namespace bobinix {

std::string TextoLiteral(std::string_view texto) {
  std::string literal(texto);
  for (char& c : literal) {
    if (c == '<') {
      c = kMenorLiteral;
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') {
      // Line breaks stay text; ESC, GS, a tab... would be commands.
      c = ' ';
    }
  }
  return literal;
}

void AnexaTextoLiteral(std::string& saida, std::string_view texto) {
  for (size_t de = 0;;) {
    const size_t menor = texto.find(kMenorLiteral, de);
    saida.append(texto.substr(de, menor - de));
    if (menor == std::string_view::npos) return;
    saida += '<';
    de = menor + 1;
  }
}

}  // namespace bobinix
