#pragma once

// Runs a stretch of a test on a computer set to another time zone: fiscal
// timestamps carry offsets, and the machine's must not leak into them.

#include <optional>
#include <string>

namespace bobinix::test {

// The process's time zone (TZ) is `zona` while this lives. Windows reads no
// TZ and a program cannot change the machine's zone: there the zone holds
// only when the machine keeps it already (scripts/test-windows.sh runs wine
// in America/Sao_Paulo), and ativo() tells.
class FusoHorario {
 public:
  explicit FusoHorario(const char* zona);
  ~FusoHorario();
  FusoHorario(const FusoHorario&) = delete;
  FusoHorario& operator=(const FusoHorario&) = delete;

  bool ativo() const { return ativo_; }

 private:
  std::optional<std::string> anterior_;
  bool ativo_ = true;
};

// Why a test skips when ativo() is false.
inline constexpr const char* kFusoDaMaquina =
    "no Windows um programa não muda o fuso horário, e o da máquina não é o que o teste pede";

}  // namespace bobinix::test
