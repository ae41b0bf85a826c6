#pragma once

// Runs the built bobinix-cli as a user would, with standard output and
// error captured.

#include <string>

#include "support/Fixtures.h"

namespace bobinix::test {

// The status of a run that a signal ended (Linux).
inline constexpr int kTerminouPorSinal = -1;

struct Execucao {
  int status;  // the exit status, or kTerminouPorSinal
  std::string saida;
  std::string erros;  // as the terminal gets it: UTF-8 on Linux
};

// The tool with these arguments (command-line syntax, quotes around what
// has spaces); its output files go to pasta; standard input from `entrada`,
// nothing when it is empty.
Execucao executarCli(const TempDir& pasta, const std::string& argumentos,
                     const std::string& entrada = "");
// The same for a copy of the tool at `programa`.
Execucao executarPrograma(const std::string& programa, const TempDir& pasta,
                          const std::string& argumentos, const std::string& entrada = "");

}  // namespace bobinix::test
