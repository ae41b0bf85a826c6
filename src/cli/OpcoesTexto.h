#pragma once

// What `bobinix-cli texto` was asked, handed from the command to the reports
// module that prints it.

#include <string>

namespace bobinix::cli {

struct OpcoesTexto {
  std::string arquivo;  // the voucher; "-" for standard input
  std::string impressora;
  std::string pdf;
  std::string logo;
  bool lista = false;  // the list layout instead of the plain-text page printer
};

// The module's entry point, by the name the command looks it up with.
using ImprimirTextoFn = void (*)(const OpcoesTexto& opcoes);
inline constexpr const char* kImprimirTexto = "bobinix_cli_imprimir_texto";

}  // namespace bobinix::cli
