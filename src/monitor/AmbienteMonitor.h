#pragma once

// What the monitor engine asks of the program that hosts it: the window
// plugs in its timers, its controls and its error box; the headless service
// its own loop and log; the tests a fake clock.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monitor/Configuracao.h"
#include "monitor/TiposTrabalho.h"
#include "platform/SystemInfo.h"

namespace bobinix {

// A repeating timer of the host's event loop.
class Temporizador {
 public:
  virtual ~Temporizador() = default;
  // Switching it on restarts the interval: the next tick comes one whole
  // interval later.
  virtual void SetEnabled(bool ligado) = 0;
  virtual bool Enabled() const = 0;
};

// One job as it ended.
struct RegistroTrabalho {
  TipoTrabalho tipo = TipoTrabalho::ArquivoPrograma;
  std::string arquivo;  // the job file's name; an NFC-e's CSC masked
  std::string rota;     // where it went: "impressora de recibo COM1", "porta LPT1"...
  std::string erro;     // empty when it worked
  // After an error: the file left in the folder (the job file or its work
  // file), whose removal or change the headless service waits for.
  std::filesystem::path arquivoPendente;
  // Nothing done: no route is set for this text job (it stays in the folder).
  bool semRota = false;
  // What was printed but should not be left so (an NFC-e QR code without a
  // CSC), one sentence each.
  std::vector<std::string> avisos;
  std::chrono::milliseconds duracao{0};

  bool Falhou() const { return !erro.empty(); }
};

class AmbienteMonitor {
 public:
  virtual ~AmbienteMonitor() = default;

  // Created switched on; aoDisparar runs on each tick while it is on.
  virtual std::unique_ptr<Temporizador> CriarTemporizador(std::chrono::milliseconds intervalo,
                                                          std::function<void()> aoDisparar) = 0;
  // The clock the file times are compared with.
  virtual std::filesystem::file_time_type Agora() const = 0;
  // The TIMER_TEF wait: it blocks, as it did in the original.
  virtual void Dormir(std::chrono::milliseconds duracao) = 0;
  // The settings as they are now (the window's controls).
  virtual Configuracao ConfiguracaoAtual() const = 0;
  // Every job that ran; a failed one is shown to the user (error box or log).
  virtual void TrabalhoTerminado(const RegistroTrabalho& registro) = 0;
  // This computer's network name, for the drawer's shared printer.
  virtual platform::ComputerName NomeDoComputador() const { return platform::computerName(); }
};

}  // namespace bobinix
