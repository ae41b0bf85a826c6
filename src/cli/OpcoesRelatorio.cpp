/*
 * Declares the options that send a document to a page layout instead of the receipt driver, and
 * decides from them which route a command takes. The values stay as typed text, where empty means
 * not asked for; pedeRelatorio checks the combination and larguraPedida converts the width when a
 * report is set up.
 */
#include "cli/OpcoesRelatorio.h"

#include <utility>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/CliMessages.h"
#include "format/Convert.h"

namespace bobinix::cli {

// CLI11 keeps references to these fields, so opcoes must outlive the parsing of the command line.
void adicionarOpcoesRelatorio(CLI::App& comando, OpcoesRelatorio& opcoes) {
  comando.add_option("--pdf", opcoes.pdf,
                     "Imprime pelo leiaute da impressora do sistema num arquivo PDF");
  comando.add_option("--html", opcoes.html, "O mesmo num arquivo HTML");
  comando.add_option("--png", opcoes.png, "O mesmo numa imagem PNG, em 203 pontos por polegada");
  comando.add_option("--printer", opcoes.impressora,
                     "O mesmo numa impressora instalada (fila do CUPS), pelo nome");
  comando.add_option("--paper-width", opcoes.largura,
                     "Largura do papel do leiaute, em pixels a 96 por polegada (302 = 80 mm)");
}

bool pedeRelatorio(const OpcoesRelatorio& opcoes, const std::string& porta) {
  const std::pair<const char*, const std::string*> saidas[] = {{"--pdf", &opcoes.pdf},
                                                               {"--html", &opcoes.html},
                                                               {"--png", &opcoes.png},
                                                               {"--printer", &opcoes.impressora}};
  const char* pedida = nullptr;
  for (const auto& [nome, valor] : saidas) {
    // With --pdf and --png both given, pedida is "--pdf" when the loop reaches "--png", and the
    // error names the two.
    if (valor->empty()) continue;
    if (pedida) throw opcoesExclusivas(pedida, nome);
    pedida = nome;
  }
  // "-" is the default port, so another value means that --port was typed. Typing "--port -"
  // cannot be told from leaving it out and is accepted.
  if (pedida && porta != "-") throw opcoesExclusivas("--port", pedida);
  if (!pedida && !opcoes.largura.empty())
    throw Exception(ansi("--paper-width vale só com --pdf, --html, --png ou --printer"));
  return pedida != nullptr;
}

std::optional<int> larguraPedida(const OpcoesRelatorio& opcoes) {
  // No value lets the caller keep the layout's own width; a text that is not a number fails in
  // strToInt.
  if (opcoes.largura.empty()) return std::nullopt;
  return strToInt(opcoes.largura);
}

}  // namespace bobinix::cli
