#pragma once

// What the tray icon's tooltip tells at a glance: whether the monitor
// polls, is switched off by its button or has a kind paused by an error
// (with the error), and the last job printed.

#include <optional>
#include <string>

#include "monitor/AmbienteMonitor.h"

namespace bobinix::app {

class EstadoMonitor {
 public:
  // The activation button. Switching on resumes the kinds an error paused.
  void SetAtivo(bool ativo);
  void TrabalhoTerminado(const RegistroTrabalho& registro, const std::string& hora);

  bool Ativo() const { return ativo_; }
  bool PausadoPorErro() const { return erroXML_ || erroTexto_; }
  // Windows-1252 lines: "Bobinix" first.
  std::string Dica() const;

 private:
  bool ativo_ = true;
  std::optional<std::string> erroXML_;
  std::optional<std::string> erroTexto_;
  std::string ultimoImpresso_;  // "arquivo às hora"
};

}  // namespace bobinix::app
