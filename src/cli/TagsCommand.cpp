// bobinix-cli tags [FILE|-]: tag-language text through the driver to the
// port.

#include <CLI/CLI.hpp>

#include <memory>

#include "base/Ansi.h"
#include "cli/InputFiles.h"
#include "cli/PrinterOptions.h"
#include "platform/Files.h"

namespace bobinix::cli {
namespace {

struct OpcoesTags {
  std::string arquivo = "-";
  OpcoesImpressora impressora;
};

// Valid UTF-8 is converted; anything else is already Windows-1252.
std::string textoAnsi(const std::string& bytes) {
  // The choice is made for the text as a whole: one invalid sequence leaves every byte as it was.
  // A lone E7 byte followed by a plain letter is not UTF-8, so it stays and reads as ç.
  return tryUtf8ToAnsi(bytes).value_or(bytes);
}

void imprimirTags(const OpcoesTags& opcoes) {
  TBxPosPrinter driver;
  // Done before the text is read, so a bad model or column count is reported without waiting on
  // standard input.
  configurarDriver(opcoes.impressora, driver);
  const std::string texto =
      textoAnsi(lerTexto(opcoes.arquivo == "-" ? "-" : ansiPath(opcoes.arquivo)));
  driver.Ativar();
  driver.Imprimir(texto, false, true, true, quantidadeDeCopias(opcoes.impressora));
  driver.Desativar();
}

}  // namespace

void adicionarComandoTags(CLI::App& app) {
  // Shared with the callback because CLI11 fills the fields during parsing, after this function
  // has ended.
  auto opcoes = std::make_shared<OpcoesTags>();
  CLI::App* comando = app.add_subcommand(
      "tags",
      "Traduz texto com tags (<n>, <ce>, </corte>...) e envia à porta. O texto pode estar em "
      "UTF-8 ou Windows-1252: UTF-8 válido é convertido, qualquer outro é lido como "
      "Windows-1252.");
  comando->add_option("ARQUIVO", opcoes->arquivo, "Arquivo com o texto; - lê a entrada padrão")
      ->capture_default_str();
  adicionarOpcoesImpressora(*comando, opcoes->impressora);
  comando->callback([opcoes] { imprimirTags(*opcoes); });
}

}  // namespace bobinix::cli
