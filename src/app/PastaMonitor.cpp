/*
 * Resolves the requested drop folder to one canonical path, from which the lock name and the
 * start-up entry are made, so callers run PastaDoMonitor first and pass its result on.
 */
#include "app/PastaMonitor.h"

#include <cstdint>
#include <cstdio>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Autostart.h"
#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix::app {

std::filesystem::path PastaDoMonitor(const std::filesystem::path& pedida) {
  std::error_code erro;
  std::filesystem::path pasta = std::filesystem::canonical(pedida, erro);
  if (erro || !std::filesystem::is_directory(pasta)) {
    throw Exception(ansi("A pasta ") + ansiPath(pedida) + ansi(" não existe ou não é uma pasta."));
  }
  return pasta;
}

std::string NomeDaTrava([[maybe_unused]] const std::filesystem::path& pasta) {
#ifdef _WIN32
  // The named mutex "Bobinix": one monitor per Windows session, whatever the
  // folder.
  return "Bobinix";
#else
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  // The hash runs over the path's text, so two spellings of one folder share a lock because the
  // path was made canonical beforehand.
  for (const char c : pasta.string()) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  // "bobinix-" takes 8 characters, the padded hash 16, ".lock" 5 and the terminator 1: 30 of the
  // 40.
  char nome[40];
  std::snprintf(nome, sizeof nome, "bobinix-%016llx.lock", static_cast<unsigned long long>(hash));
  return nome;
#endif
}

void CriarAtalhoInicializacao(const std::filesystem::path& pasta) {
  platform::createStartupEntry("Bobinix", nativePath(platform::executablePath()),
                               {"--pasta", pasta.string()});
}

std::string MensagemJaEmExecucao() {
  return ansi("O programa Bobinix já está em execução");
}

}  // namespace bobinix::app
