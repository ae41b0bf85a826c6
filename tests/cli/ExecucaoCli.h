#pragma once

// Runs the built bobinix-cli as a user would, with standard output and
// error captured.

#include <string>

#include "support/Fixtures.h"

namespace bobinix::test {

struct Execucao {
  int status;
  std::string saida;
  std::string erros;  // UTF-8, as the terminal gets it
};

// The tool with these arguments (shell syntax); its output files go to pasta.
Execucao executarCli(const TempDir& pasta, const std::string& argumentos,
                     const std::string& entrada = "/dev/null");

}  // namespace bobinix::test
