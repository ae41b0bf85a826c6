/*
 * Writes a LeakSanitizer suppression file and names it in LSAN_OPTIONS, which child processes
 * inherit.
 */
#include "support/ProgramasComQt.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bobinix::test {

void IgnorarMemoriaDoFontconfigNosProgramas() {
  // Absolute, so that a program started in another folder still finds it.
  const std::filesystem::path supressoes = std::filesystem::absolute("programas-com-qt.lsan-supp");
  std::ofstream(supressoes) << "leak:libfontconfig.so\nleak:libdbus-1.so\n";
  const char* atuais = std::getenv("LSAN_OPTIONS");
  // Options already set are kept, joined by ":".
  const std::string opcoes =
      (atuais != nullptr && *atuais != '\0' ? std::string(atuais) + ":" : "") +
      "suppressions=" + supressoes.string();
  ::setenv("LSAN_OPTIONS", opcoes.c_str(), 1);
}

}  // namespace bobinix::test
