// bobinix: the monitor. With its window in the tray, or without a display:
//   bobinix [--pasta DIR]
//   bobinix --headless [--pasta DIR] [--acelerar N]

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "app/ProgramaJanela.h"
#include "app/ServicoSemTela.h"
#include "format/Paths.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  CLI::App programa("Bobinix: imprime os documentos que o ponto de venda deixa na pasta.");
  bool semTela = false;
  std::string pasta;
  int aceleracao = 1;
  programa.add_flag("--headless", semTela, "Roda sem janela (servidor, serviço do usuário)");
  programa.add_option("--pasta", pasta,
                      "Pasta dos arquivos de trabalho e do bobinix.ini (padrão: a pasta do "
                      "programa)");
  programa
      .add_option("--acelerar", aceleracao,
                  "Com --headless, o tempo da pasta corre N vezes mais rápido (testes de carga)")
      ->check(CLI::Range(1, 1000));
  CLI11_PARSE(programa, argc, argv);
  const std::filesystem::path destino = pasta.empty()
                                            ? bobinix::nativePath(bobinix::PastaDoPrograma())
                                            : std::filesystem::path(pasta);
  if (semTela) return bobinix::app::ExecutarSemTela(destino, aceleracao);
  return bobinix::app::ExecutarComJanela(argc, argv, destino);
}
