#pragma once

// A receipt printer that fails on command, for the fault and soak tests: on
// a loopback TCP port or on a pseudo-terminal. The test switches a fault on
// and off while the code under test prints; the printer keeps what arrived
// and answers status requests as a printer in the state it is told.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "preview/StatusResponder.h"

namespace bobinix::test {

enum class Falha {
  Nenhuma,
  Recusar,       // TCP: connections refused; terminal: it cannot be opened
  NaoLer,        // takes the connection and reads nothing: its buffer fills
  LerDevagar,    // reads a few bytes at a time
  FecharNoMeio,  // TCP: closes a job's connection after a few bytes of it;
                 // terminal: hangs up at once and for good (the cable pulled)
};

// One TCP connection, or what the terminal got.
struct Recebido {
  std::string bytes;
  bool completo = false;  // the sender closed it; false when the printer cut it
};

class ImpressoraComFalhas {
 public:
  enum class Meio { Rede, Terminal };

  explicit ImpressoraComFalhas(Meio meio);
  ~ImpressoraComFalhas();
  ImpressoraComFalhas(const ImpressoraComFalhas&) = delete;
  ImpressoraComFalhas& operator=(const ImpressoraComFalhas&) = delete;

  // As the monitor's settings name it.
  std::string Porta() const;
  void Falhar(Falha falha);
  void Responder(preview::PrinterState estado);

  // Connections closed so far, in order (TCP); what arrived (terminal).
  std::vector<Recebido> Recebidos() const;
  // Whether `quantas` connections were closed within the limit.
  bool EsperarConexoes(size_t quantas, std::chrono::milliseconds limite);
  // Whether a job's bytes are arriving now.
  bool RecebendoJob() const;

 private:
  void servirRede();
  void servirTerminal();
  // Reads what the fault allows from fd; false once the peer closed or the
  // printer cut the connection.
  bool lerUmPasso(int fd);
  void abrirEscuta();
  void travarTerminal(bool travado) const;

  Meio meio_;
  int escuta_ = -1;
  int porta_ = 0;
  int terminal_ = -1;
  // The far end of a pulled terminal, held so that its number is not given
  // to another test's terminal while this one's monitor still names it.
  int numeroReservado_ = -1;
  std::string nomeTerminal_;
  std::atomic<Falha> falha_{Falha::Nenhuma};
  std::atomic<bool> parando_{false};
  mutable std::mutex mutex_;
  std::condition_variable mudou_;
  std::vector<Recebido> recebidos_;
  Recebido emCurso_;
  preview::StatusResponder respostas_{preview::PrinterState::Online};
  std::thread servidor_;
};

}  // namespace bobinix::test
