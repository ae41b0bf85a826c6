// bobinix-cli built without Qt (the Windows build) has no reports module:
// every page output refuses with the same message, and every other command
// works as anywhere.

#include "base/Ansi.h"
#include "base/Errors.h"
#include "cli/ModuloRelatorios.h"

namespace bobinix::cli {

const platform::SharedLibrary& ModuloRelatorios() {
  throw Exception(
      ansi("Esta versão do bobinix-cli não imprime em página (--pdf, --html, --png, --printer e os "
           "comandos fidelidade e texto): use --port para imprimir na impressora de recibos"));
}

}  // namespace bobinix::cli
