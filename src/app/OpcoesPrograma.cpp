/*
 * Turns the command line into OpcoesPrograma with CLI11. An empty result tells the caller to end
 * with the code in saida, which is left untouched on success.
 */
#include "app/OpcoesPrograma.h"

#include <CLI/CLI.hpp>

#include <string>

#include "format/Paths.h"
#include "platform/Files.h"

namespace bobinix::app {

std::optional<OpcoesPrograma> LerOpcoesPrograma(int argc, char** argv, int& saida) {
  CLI::App programa("Bobinix: imprime os documentos que o ponto de venda deixa na pasta.");
  OpcoesPrograma opcoes;
  std::string pasta;
  programa.add_flag("--headless", opcoes.semTela, "Roda sem janela (servidor, serviço do usuário)");
  programa.add_option("--pasta", pasta,
                      "Pasta dos arquivos de trabalho e do bobinix.ini (padrão: a pasta do "
                      "programa)");
  programa
      .add_option("--acelerar", opcoes.aceleracao,
                  "Com --headless, o tempo da pasta corre N vezes mais rápido (testes de carga)")
      ->check(CLI::Range(1, 1000));
  try {
    programa.parse(argc, argv);
  } catch (const CLI::ParseError& erro) {
    // A request for help also arrives as a ParseError: exit prints the help or the error and
    // returns the code, 0 for help.
    saida = programa.exit(erro);
    return std::nullopt;
  }
  // An empty --pasta counts as none given.
  opcoes.pasta = pasta.empty() ? nativePath(PastaDoPrograma()) : std::filesystem::path(pasta);
  return opcoes;
}

}  // namespace bobinix::app
