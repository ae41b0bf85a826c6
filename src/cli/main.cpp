// bobinix-cli: prints tag-language text and documents to any port and shows
// what the readers load, without the monitor's window.

#include <CLI/CLI.hpp>

#include <exception>

#include "base/Errors.h"
#include "cli/CliMessages.h"
#include "cli/Subcommands.h"
#include "platform/BinaryStreams.h"
#include "platform/LargeHeapPages.h"

namespace bobinix::cli {
// BX_CLI_SUBCOMMANDS applies the macro it is given to its list of subcommands. Used here to
// declare and below to register, it keeps both steps on the same list.
#define BX_DECLARE_SUBCOMMAND(adicionar) void adicionar(CLI::App& app);
BX_CLI_SUBCOMMANDS(BX_DECLARE_SUBCOMMAND)
#undef BX_DECLARE_SUBCOMMAND
}  // namespace bobinix::cli

int main(int argc, char** argv) {
  using namespace bobinix::cli;
  bobinix::platform::useBinaryStandardStreams();
  bobinix::platform::useUtf8Console();
  // Enough for the largest NFC-e (990 items) with its printed bytes.
  bobinix::platform::reserveLargeHeapPages(16u << 20);
  CLI::App app{"Imprime texto com tags e documentos fiscais em impressoras de cupom.",
               "bobinix-cli"};
  // Paths start with "/" too: options are only the ones with dashes, as on
  // Linux (subcommands inherit this).
  app.allow_windows_style_options(false);
  prepararAjuda(app);
#define BX_ADD_SUBCOMMAND(adicionar) adicionar(app);
  BX_CLI_SUBCOMMANDS(BX_ADD_SUBCOMMAND)
#undef BX_ADD_SUBCOMMAND
  agruparComandos(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& erro) {
    if (erro.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(erro);
    relatarErro(mensagemDeUso(app, erro));
    return 2;
  } catch (const bobinix::Exception& erro) {
    relatarErro(erro.what());
    return 1;
  } catch (const std::exception& erro) {
    relatarErro(erro.what());
    return 1;
  }
  return 0;
}
