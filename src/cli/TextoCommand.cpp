// bobinix-cli texto FILE [--printer NAME] [--lista] [--pdf OUT.pdf]: a TEF
// voucher or report on a page printer, through the plain-text page printer
// or the list layout, as the monitor's page routes print it. The reports
// module draws it.

#include <CLI/CLI.hpp>

#include <memory>

#include "cli/ModuloRelatorios.h"
#include "cli/OpcoesTexto.h"

namespace bobinix::cli {

void adicionarComandoTexto(CLI::App& app) {
  auto opcoes = std::make_shared<OpcoesTexto>();
  CLI::App* comando = app.add_subcommand(
      "texto",
      "Imprime um comprovante TEF ou relatório em texto numa impressora do sistema, como a rota "
      "de impressora do monitor: um documento a cada linha [CORTE]. Com --lista, pelo leiaute "
      "de lista, que desenha as linhas [BARRA] como códigos de barras.");
  comando
      ->add_option("ARQUIVO", opcoes->arquivo,
                   "Arquivo do texto (Windows-1252); - lê a entrada padrão")
      ->required();
  comando->add_option("--printer", opcoes->impressora,
                      "Impressora do sistema, pelo nome exato (senão, a impressora padrão)");
  comando->add_flag("--lista", opcoes->lista, "Pelo leiaute de lista, com códigos de barras");
  comando->add_option("--pdf", opcoes->pdf,
                      "Grava em PDF em vez de imprimir: o primeiro documento neste arquivo, os "
                      "seguintes numerados ao lado (-2, -3...)");
  comando->add_option("--logo", opcoes->logo, "Logotipo no topo da lista (PNG, JPEG ou BMP)");
  comando->callback([opcoes] {
    reinterpret_cast<ImprimirTextoFn>(ModuloRelatorios().function(kImprimirTexto))(*opcoes);
  });
}

}  // namespace bobinix::cli
