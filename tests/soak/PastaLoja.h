#pragma once

// A store's drop folder for the tests that run the headless monitor on it:
// files dropped as a point-of-sale application drops them, the settings
// file, the day's log.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProcessoMonitor.h"
#include "support/Fixtures.h"

namespace bobinix::test {

class PastaLoja {
 public:
  const std::filesystem::path& Caminho() const { return pasta_.path(); }
  // A folder beside it for the test's own files.
  const std::filesystem::path& Fora() const { return fora_.path(); }

  void Configurar(const std::string& chaves) const;
  // Written beside the folder and moved in.
  void Soltar(const std::string& nome, const std::string& bytes) const;
  bool Existe(const std::string& nome) const;
  // The day's log, or empty before the monitor wrote it.
  std::string Registro() const;
  // Waits for the trecho to show in the log.
  bool Registrou(const std::string& trecho,
                 std::chrono::seconds limite = std::chrono::seconds(20)) const;
  // The headless monitor on this folder, once it says it started.
  std::unique_ptr<ProcessoMonitor> Iniciar(const std::vector<std::string>& extras = {}) const;

 private:
  TempDir pasta_;
  TempDir fora_;
};

}  // namespace bobinix::test
