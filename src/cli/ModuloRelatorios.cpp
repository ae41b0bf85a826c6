#include "cli/ModuloRelatorios.h"

#include <filesystem>

#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix::cli {
namespace {

// bobinix-cli-relatorios.so (a .dll on Windows).
constexpr const char* kModulo = BX_MODULO_RELATORIOS;

std::filesystem::path localDoModulo() {
  const std::filesystem::path pastaPrograma = nativePath(platform::executablePath()).parent_path();
  const std::filesystem::path construido = pastaPrograma / kModulo;
  std::error_code erro;
  if (std::filesystem::exists(construido, erro)) return construido;
  // Installed: the library folder relative to the programs' folder.
  return pastaPrograma / BX_PASTA_MODULOS / kModulo;
}

}  // namespace

const platform::SharedLibrary& ModuloRelatorios() {
  static const platform::SharedLibrary modulo = platform::SharedLibrary::open(localDoModulo());
  return modulo;
}

}  // namespace bobinix::cli
