#include "PastaLoja.h"

#include <stdexcept>

#include "platform/Files.h"

namespace bobinix::test {

namespace fs = std::filesystem;

// The line the monitor writes once it watches the folder.
constexpr const char* kComecou = " monitorando a pasta ";

void PastaLoja::Configurar(const std::string& chaves) const {
  pasta_.write("bobinix.ini", "[Extrato]\r\n" + chaves);
}

void PastaLoja::Soltar(const std::string& nome, const std::string& bytes) const {
  fora_.write(nome + ".novo", bytes);
  fs::rename(fora_ / (nome + ".novo"), pasta_ / nome);
}

bool PastaLoja::Existe(const std::string& nome) const {
  return fs::exists(pasta_ / nome);
}

std::string PastaLoja::Registro() const {
  for (const auto& entrada : fs::directory_iterator(pasta_.path()))
    if (entrada.path().extension() == ".log") return readFile(entrada.path().string());
  return {};
}

bool PastaLoja::Registrou(const std::string& trecho, std::chrono::seconds limite) const {
  return Esperar([&] { return Registro().find(trecho) != std::string::npos; }, limite);
}

namespace {

size_t vezesQueComecou(const std::string& registro) {
  size_t vezes = 0;
  for (size_t pos = registro.find(kComecou); pos != std::string::npos;
       pos = registro.find(kComecou, pos + 1))
    ++vezes;
  return vezes;
}

}  // namespace

// Returns once the monitor said it started: before that its signals are not
// yet its own, and a SIGHUP or SIGTERM would end it as it would any program.
std::unique_ptr<ProcessoMonitor> PastaLoja::Iniciar(const std::vector<std::string>& extras) const {
  const size_t antes = vezesQueComecou(Registro());
  auto monitor = std::make_unique<ProcessoMonitor>(pasta_.path(), fora_ / "stderr",
                                                   ProcessoMonitor::Modo::SemTela, extras);
  if (!Esperar([&] { return vezesQueComecou(Registro()) > antes; }, std::chrono::seconds(30)))
    throw std::runtime_error("bobinix did not start: " + monitor->Erros());
  return monitor;
}

}  // namespace bobinix::test
