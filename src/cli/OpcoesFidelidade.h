#pragma once

// What `bobinix-cli fidelidade` was asked, handed from the command to the
// reports module that prints it.

#include <string>

namespace bobinix::cli {

struct OpcoesFidelidade {
  std::string arquivo;  // the request; "-" for standard input
  std::string pdf;
  std::string png;
  std::string impressora;
  std::string logo;
  std::string alturaLogo;
  std::string larguraLogo;
};

// The module's entry point, by the name the command looks it up with.
using ImprimirFidelidadeFn = void (*)(const OpcoesFidelidade& opcoes);
inline constexpr const char* kImprimirFidelidade = "bobinix_cli_imprimir_fidelidade";

}  // namespace bobinix::cli
