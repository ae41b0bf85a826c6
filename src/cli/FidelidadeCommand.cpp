// bobinix-cli fidelidade REQUEST.TXT [--pdf OUT.pdf | --png OUT.png |
// --printer NAME]: a loyalty request printed through its layout as the
// monitor prints it, without the monitor's folder, log or answer. The
// reports module draws it.

#include <CLI/CLI.hpp>

#include <memory>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/ModuloRelatorios.h"
#include "cli/OpcoesFidelidade.h"

namespace bobinix::cli {
namespace {

void imprimirFidelidade(const OpcoesFidelidade& opcoes) {
  // Each test counts as 0 or 1. --pdf with --png gives 1 + 1 + 0 = 2 and is refused, while no
  // option at all gives 0 and passes, leaving the document to go to the default printer.
  if (!opcoes.pdf.empty() + !opcoes.png.empty() + !opcoes.impressora.empty() > 1) {
    throw Exception(ansi("Escolha uma só saída: --pdf, --png ou --printer"));
  }
  // The function is looked up by name in the reports module, so this command does not itself draw
  // with Qt. The cast is not checked by the compiler: ImprimirFidelidadeFn and the module's extern
  // "C" function must change together.
  const auto imprimir =
      reinterpret_cast<ImprimirFidelidadeFn>(ModuloRelatorios().function(kImprimirFidelidade));
  imprimir(opcoes);
}

}  // namespace

void adicionarComandoFidelidade(CLI::App& app) {
  // Held by a shared pointer because the callback reads the options after this function has
  // returned.
  auto opcoes = std::make_shared<OpcoesFidelidade>();
  CLI::App* comando = app.add_subcommand(
      "fidelidade",
      "Imprime um pedido de fidelidade (cupom da campanha, resgate de pontos ou vale "
      "benefício), o conteúdo de um RELATORIO.TXT, como o monitor o imprime. Sem --pdf nem "
      "--png, vai para a impressora. Os erros de verificação do pedido saem na saída de erros.");
  comando
      ->add_option("PEDIDO", opcoes->arquivo,
                   "Arquivo do pedido (Windows-1252); - lê a entrada padrão")
      ->required();
  comando->add_option("--pdf", opcoes->pdf, "Grava o documento neste PDF");
  comando->add_option("--png", opcoes->png, "Grava o documento nesta imagem PNG (203 dpi)");
  comando->add_option("--printer", opcoes->impressora,
                      "Impressora do sistema (padrão: a impressora padrão)");
  comando->add_option("--logo", opcoes->logo,
                      "Logotipo dos documentos de fidelidade (PNG, JPEG ou BMP)");
  comando->add_option("--logo-height", opcoes->alturaLogo,
                      "Altura do logotipo no cupom modelo 2, em pixels");
  comando->add_option("--logo-width", opcoes->larguraLogo,
                      "Largura do logotipo no cupom modelo 2, em pixels (até 276)");
  // Runs once parsing has succeeded, so PEDIDO is already filled in.
  comando->callback([opcoes] { imprimirFidelidade(*opcoes); });
}

}  // namespace bobinix::cli
