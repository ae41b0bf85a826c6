#include "cli/ExecucaoCli.h"

#include <cstdlib>
#include <filesystem>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "platform/Files.h"

namespace bobinix::test {
namespace {

std::string entre(const std::filesystem::path& caminho) {
  return "\"" + caminho.string() + "\"";
}

#ifdef _WIN32
constexpr const char* kNada = "NUL";
// A hang is stopped by the test's own time limit in CTest.
constexpr const char* kLimiteDeTempo = "";

// cmd takes the outer quotes off a command line that starts with one.
std::string comandoDoSistema(const std::string& linha) {
  return "\"" + linha + "\"";
}

int statusDeSaida(int status) {
  return status;
}
#else
constexpr const char* kNada = "/dev/null";
// A hang fails the test (status 124) instead of stopping the run.
constexpr const char* kLimiteDeTempo = "timeout 120 ";

std::string comandoDoSistema(const std::string& linha) {
  return linha;
}

int statusDeSaida(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : kTerminouPorSinal;
}
#endif

}  // namespace

Execucao executarCli(const TempDir& pasta, const std::string& argumentos,
                     const std::string& entrada) {
  return executarPrograma(BX_CLI_PATH, pasta, argumentos, entrada);
}

Execucao executarPrograma(const std::string& programa, const TempDir& pasta,
                          const std::string& argumentos, const std::string& entrada) {
  const std::filesystem::path saida = pasta / "stdout";
  const std::filesystem::path erros = pasta / "stderr";
  const std::filesystem::path caminho = std::filesystem::absolute(programa).make_preferred();
  const std::string linha = kLimiteDeTempo + entre(caminho) + " " + argumentos + " <" +
                            (entrada.empty() ? std::string(kNada) : entre(entrada)) + " >" +
                            entre(saida) + " 2>" + entre(erros);
  const int status = std::system(comandoDoSistema(linha).c_str());
  return {statusDeSaida(status), readFile(saida.string()), readFile(erros.string())};
}

}  // namespace bobinix::test
