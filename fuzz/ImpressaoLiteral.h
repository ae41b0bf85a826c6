#pragma once

// Document text prints literally: the same document printed with tag markup
// in its fields, and with every "<" of that markup written ">", must give the
// same bytes once every "<" is read as ">". A tag obeyed from the text would
// add or drop commands, and the two prints would part.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "posprinter/PosPrinter.h"

namespace bobinix::fuzz {

// Tags of every kind a printer obeys, and ESC p, the Epson drawer command.
inline const std::string kMarcacao =
    std::string("</abre_gaveta></corte><e></beep><qrcode>x</qrcode>") + "\x1Bp";

inline std::string menorComoMaior(std::string texto) {
  std::replace(texto.begin(), texto.end(), '<', '>');
  return texto;
}

// imprimir(texto) puts `texto` into the document's fields and prints it.
inline void verificarImpressaoLiteral(TBxPosPrinter& driver,
                                      const std::function<void(const std::string&)>& imprimir) {
  const auto bytes = [&](const std::string& texto) -> std::optional<std::string> {
    std::string enviado;
    driver.OnEnviarStringDevice = [&](const std::string& b, bool& tratado) {
      enviado += b;
      tratado = true;
    };
    try {
      imprimir(texto);
      driver.Desativar();  // each print starts with the printer's initialisation
    } catch (const Exception&) {
      driver.Desativar();
      return std::nullopt;  // refused: so must the other be
    }
    return enviado;
  };
  const std::optional<std::string> comTags = bytes(kMarcacao);
  const std::optional<std::string> semTags = bytes(menorComoMaior(kMarcacao));
  if (comTags.has_value() != semTags.has_value()) std::abort();
  if (comTags && menorComoMaior(*comTags) != menorComoMaior(*semTags)) std::abort();
}

}  // namespace bobinix::fuzz
