#pragma once

// A driver port that drops every byte: a hook library, so no file, socket
// or device is touched while fuzzing. The targets look for crashes and
// errors, not at what would be printed.

#include <string>

#include "posprinter/PosPrinter.h"

namespace bobinix::fuzz {

inline constexpr const char* kPortaDescarte = "USB:DESCARTE";

inline void ligarPortaDescarte(TBxPosPrinter& driver) {
  TBxBibliotecaUSB descarte;
  descarte.Marca = "DESCARTE";
  descarte.EnviaString = [](const std::string&) {};
  descarte.LeString = [](int, int) { return std::string{}; };
  driver.BibliotecasUSB.push_back(descarte);
  driver.SetPorta(kPortaDescarte);
}

}  // namespace bobinix::fuzz
