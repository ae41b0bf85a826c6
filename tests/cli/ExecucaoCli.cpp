#include "cli/ExecucaoCli.h"

#include <cstdlib>

#include "base/Files.h"

namespace bobinix::test {

Execucao executarCli(const TempDir& pasta, const std::string& argumentos,
                     const std::string& entrada) {
  const std::string saida = (pasta / "stdout").string();
  const std::string erros = (pasta / "stderr").string();
  // A hang fails the test (status 124) instead of stopping the run.
  const std::string comando = std::string("timeout 120 \"") + BX_CLI_PATH + "\" " + argumentos +
                              " <\"" + entrada + "\" >\"" + saida + "\" 2>\"" + erros + "\"";
  const int status = std::system(comando.c_str());
  return {status, readFile(saida), readFile(erros)};
}

}  // namespace bobinix::test
