#pragma once

// The headless service's log: each line to standard error and to the day's
// file in the drop folder ("bobinix-AAAA-MM-DD.log"), in UTF-8.

#include <filesystem>
#include <string>

namespace bobinix::app {

class RegistroDiario {
 public:
  explicit RegistroDiario(std::filesystem::path pasta);

  // A Windows-1252 line, stamped with the local time.
  void Escrever(const std::string& linha);

 private:
  std::filesystem::path pasta_;
};

}  // namespace bobinix::app
