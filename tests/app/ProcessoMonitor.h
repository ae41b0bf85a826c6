#pragma once

// The built bobinix, run on a folder as a store runs it (headless, or with
// its window on the test's display), with its standard error kept. Every wait is bounded; a monitor
// still running when the test ends is killed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bobinix::test {

class ProcessoMonitor {
 public:
  enum class Modo { SemTela, ComJanela };

  // Standard error goes to the file erros; extras follow the folder on the
  // command line.
  ProcessoMonitor(const std::filesystem::path& pasta, std::filesystem::path erros,
                  Modo modo = Modo::SemTela, const std::vector<std::string>& extras = {});
  ~ProcessoMonitor();
  ProcessoMonitor(const ProcessoMonitor&) = delete;
  ProcessoMonitor& operator=(const ProcessoMonitor&) = delete;

  void Sinal(int sinal) const;
  // The exit status once it ended (-1 after the limit, signal + 128 when a
  // signal ended it).
  int Aguardar(std::chrono::seconds limite);
  // SIGTERM and the exit status.
  int Parar();
  std::string Erros() const;  // what it wrote to standard error
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  std::filesystem::path erros_;
};

// Polls the condition every 50 ms; false when the limit passed first.
bool Esperar(const std::function<bool()>& condicao,
             std::chrono::seconds limite = std::chrono::seconds(20));

// The bytes bobinix-cli prints for these arguments to the file port given.
std::string ImpressoPelaLinhaDeComando(const std::string& argumentos,
                                       const std::filesystem::path& saida);

}  // namespace bobinix::test
