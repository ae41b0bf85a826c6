#pragma once

// The monitor's command line, the same with its window and without:
//   bobinix [--headless] [--pasta DIR] [--acelerar N]

#include <filesystem>
#include <optional>

namespace bobinix::app {

struct OpcoesPrograma {
  bool semTela = false;
  // The drop folder: --pasta, else the program's own folder.
  std::filesystem::path pasta;
  int aceleracao = 1;
};

// Nothing when the program ends here (its help, a bad option), with the
// exit status in `saida`.
std::optional<OpcoesPrograma> LerOpcoesPrograma(int argc, char** argv, int& saida);

}  // namespace bobinix::app
