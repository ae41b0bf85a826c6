#pragma once

// The monitor engine: two pollers over the drop folder and the dispatch of
// each job file to its job. TimerSAT takes one fiscal XML per pass;
// timerAtivo runs every text job of a pass. A timer is off while its own job
// runs and stays off after a job fails, so polling of that kind pauses until
// the host switches it on again.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "monitor/AmbienteMonitor.h"
#include "monitor/ArquivosEmEscrita.h"
#include "monitor/ComponentesMonitor.h"
#include "monitor/ImpressoraSistema.h"
#include "monitor/PastaTrabalhos.h"
#include "monitor/TrabalhosFiscais.h"
#include "monitor/TrabalhosTexto.h"

namespace bobinix {

// A job file's name as logs and messages show it: an NFC-e's CSC masked.
std::string NomeExibido(TipoTrabalho tipo, const std::string& nome);

class MonitorTrabalhos {
 public:
  static constexpr std::chrono::milliseconds kIntervaloTimerSAT{3000};
  static constexpr std::chrono::milliseconds kIntervaloTimerAtivo{1000};

  // Both timers are created switched on.
  MonitorTrabalhos(std::filesystem::path pasta, AmbienteMonitor& ambiente,
                   ImpressoraSistema& impressoraSistema);
  ~MonitorTrabalhos();
  MonitorTrabalhos(const MonitorTrabalhos&) = delete;
  MonitorTrabalhos& operator=(const MonitorTrabalhos&) = delete;

  // One XML pass: the first file a kind recognises, if it is not still
  // being written.
  void TimerSATTimer();
  // One text pass: every text job file, in listing order.
  void timerAtivoTimer();

  // The activation button: both timers off, or both on.
  void SetAtivo(bool ativo);

  Temporizador& TimerSAT() { return *timerSAT_; }
  Temporizador& timerAtivo() { return *timerAtivo_; }
  ComponentesMonitor& Componentes() { return componentes_; }
  const PastaTrabalhos& Pasta() const { return pasta_; }
  TrabalhosTexto& Texto() { return texto_; }

 private:
  enum class Desfecho { Feito, SemRota, Ausente };

  void ProcessarArquivosTXT();
  // Runs the job and reports it; false when it failed.
  template <class Trabalho>
  bool executar(TipoTrabalho tipo, const EntradaPasta& entrada, std::string rota,
                Trabalho&& trabalho);
  Desfecho trabalhoTexto(TipoTrabalho tipo, const EntradaPasta& entrada,
                         const Configuracao& configuracao);
  void esperarTimerTEF(const Configuracao& configuracao);
  std::filesystem::path arquivoPendente(TipoTrabalho tipo, const EntradaPasta& entrada) const;

  PastaTrabalhos pasta_;
  AmbienteMonitor& ambiente_;
  ComponentesMonitor componentes_;
  TrabalhosFiscais fiscais_;
  TrabalhosTexto texto_;
  ArquivosEmEscrita emEscritaXML_;
  ArquivosEmEscrita emEscritaTexto_;
  std::unique_ptr<Temporizador> timerSAT_;
  std::unique_ptr<Temporizador> timerAtivo_;
};

}  // namespace bobinix
