#include "app/RegistroDiario.h"

#include <cstdio>
#include <fstream>

#include "base/Ansi.h"
#include "platform/LocalTime.h"

namespace bobinix::app {

RegistroDiario::RegistroDiario(std::filesystem::path pasta) : pasta_(std::move(pasta)) {}

void RegistroDiario::Escrever(const std::string& linha) {
  const platform::LocalTimeParts agora = platform::localNow();
  char dia[16];
  char hora[16];
  std::snprintf(dia, sizeof dia, "%04d-%02d-%02d", agora.year, agora.month, agora.day);
  std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", agora.hour, agora.minute, agora.second);
  // File names come from outside: a line break in one must not forge a line.
  std::string limpa = linha;
  for (char& c : limpa)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  const std::string texto = std::string(dia) + " " + hora + " " + ansiToUtf8(limpa) + "\n";
  std::fputs(texto.c_str(), stderr);
  // Windows buffers a standard error that is a file or a pipe.
  std::fflush(stderr);
  // Opened for each line: a file removed or rotated by hand comes back.
  std::ofstream arquivo(pasta_ / ("bobinix-" + std::string(dia) + ".log"), std::ios::app);
  arquivo << texto;
}

}  // namespace bobinix::app
