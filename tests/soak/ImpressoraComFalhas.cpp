/*
 * Plays a receipt printer on one background thread that serves either a loopback TCP listener or
 * the master side of a pseudo-terminal. The test's calls only set the atomic fault or, under the
 * mutex, the status responder; the thread picks the change up on its next step, even in the middle
 * of a job. Both serving loops go through the same read step, which adds to the job in progress
 * and answers status requests. Over TCP that job moves to the finished list when its connection
 * ends, while a terminal keeps one running record.
 */
#include "ImpressoraComFalhas.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace bobinix::test {
namespace {

using namespace std::chrono_literals;

// At 64 bytes per 10 ms step a slow printer takes at most about 6,400 bytes a second.
constexpr auto kPasso = 10ms;
// A slow printer takes this much per read, then pauses a step; a printer
// that cuts a job reads this much of it and closes on the rest.
constexpr size_t kLeituraCurta = 64;

// Also true on a hang-up or error, so that the read that follows finds out. The 20 ms limit lets
// the loops notice a stop or a new fault while idle.
bool legivel(int fd) {
  pollfd pfd{fd, POLLIN, 0};
  return ::poll(&pfd, 1, 20) > 0;
}

}  // namespace

ImpressoraComFalhas::ImpressoraComFalhas(Meio meio) : meio_(meio) {
  if (meio_ == Meio::Rede) {
    // Listening starts before the thread does, so the port number is known once the constructor
    // returns.
    abrirEscuta();
    servidor_ = std::thread([this] { servirRede(); });
    return;
  }
  terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  nomeTerminal_ = ::ptsname(terminal_);
  servidor_ = std::thread([this] { servirTerminal(); });
}

ImpressoraComFalhas::~ImpressoraComFalhas() {
  parando_ = true;
  // The thread uses these descriptors until it ends, so the join comes before the closes.
  servidor_.join();
  if (escuta_ >= 0) ::close(escuta_);
  if (terminal_ >= 0) ::close(terminal_);
  if (numeroReservado_ >= 0) ::close(numeroReservado_);
}

std::string ImpressoraComFalhas::Porta() const {
  return meio_ == Meio::Rede ? "TCP:127.0.0.1:" + std::to_string(porta_) : nomeTerminal_;
}

void ImpressoraComFalhas::Falhar(Falha falha) {
  falha_ = falha;
}

void ImpressoraComFalhas::Responder(preview::PrinterState estado) {
  std::lock_guard trava(mutex_);
  respostas_ = preview::StatusResponder(estado);
}

std::vector<Recebido> ImpressoraComFalhas::Recebidos() const {
  std::lock_guard trava(mutex_);
  if (meio_ == Meio::Terminal) return {emCurso_};
  return recebidos_;
}

bool ImpressoraComFalhas::EsperarConexoes(size_t quantas, std::chrono::milliseconds limite) {
  std::unique_lock trava(mutex_);
  // Counts from construction, not from this call, and includes connections the printer cut.
  return mudou_.wait_for(trava, limite, [&] { return recebidos_.size() >= quantas; });
}

bool ImpressoraComFalhas::RecebendoJob() const {
  std::lock_guard trava(mutex_);
  return !emCurso_.bytes.empty();
}

// The same port every time, so the settings stay right across a refusal.
// The smallest receive buffer: a job does not vanish into it unread.
void ImpressoraComFalhas::abrirEscuta() {
  escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int um = 1;
  ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  ::setsockopt(escuta_, SOL_SOCKET, SO_RCVBUF, &um, sizeof um);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Zero on the first call, so the system picks a free port; later calls bind the number saved
  // below.
  endereco.sin_port = htons(static_cast<uint16_t>(porta_));
  socklen_t tamanho = sizeof endereco;
  if (::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
      ::listen(escuta_, 4) != 0 ||
      ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
    throw std::runtime_error("the faulty printer cannot listen");
  porta_ = ntohs(endereco.sin_port);
}

void ImpressoraComFalhas::servirRede() {
  while (!parando_) {
    const Falha falha = falha_;
    if (falha == Falha::Recusar && escuta_ >= 0) {
      ::close(escuta_);
      escuta_ = -1;
    }
    if (falha != Falha::Recusar && escuta_ < 0) abrirEscuta();
    // Under NaoLer the connection stays in the listen queue: the system completes the handshake,
    // so the sender connects and writes without being read.
    if (falha == Falha::Recusar || falha == Falha::NaoLer || !legivel(escuta_)) {
      std::this_thread::sleep_for(kPasso);
      continue;
    }
    const int conexao = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conexao < 0) continue;
    // One connection at a time; a refusal set meanwhile closes the listener only after this one
    // ends.
    while (lerUmPasso(conexao)) {
    }
    ::close(conexao);
    {
      std::lock_guard trava(mutex_);
      recebidos_.push_back(std::move(emCurso_));
      emCurso_ = {};
    }
    mudou_.notify_all();
  }
}

void ImpressoraComFalhas::servirTerminal() {
  bool travado = false;
  while (!parando_ && falha_ != Falha::FecharNoMeio) {
    if (const bool recusar = falha_ == Falha::Recusar; recusar != travado) {
      travarTerminal(recusar);
      travado = recusar;
    }
    lerUmPasso(terminal_);
  }
  // The cable pulled: the terminal is gone (its device with it), its number
  // kept while the far end stays open.
  std::lock_guard trava(mutex_);
  // Opened before the master closes, because afterwards the name no longer leads to this terminal.
  numeroReservado_ = ::open(nomeTerminal_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ::close(terminal_);
  terminal_ = -1;
}

bool ImpressoraComFalhas::lerUmPasso(int fd) {
  const Falha falha = falha_;
  if (parando_) return false;
  if (falha == Falha::NaoLer || !legivel(fd)) {
    std::this_thread::sleep_for(falha == Falha::NaoLer ? kPasso : 0ms);
    return true;
  }
  char bloco[65536];
  const bool curta = falha == Falha::LerDevagar || falha == Falha::FecharNoMeio;
  const ssize_t lidos = ::read(fd, bloco, curta ? kLeituraCurta : sizeof bloco);
  if (lidos < 0 && meio_ == Meio::Terminal && errno == EIO) {
    // A hung-up terminal polls as ready at once, so without this pause the loop would spin.
    std::this_thread::sleep_for(kPasso);  // nobody has the terminal open now
    return true;
  }
  std::string resposta;
  {
    std::lock_guard trava(mutex_);
    if (lidos <= 0) {
      emCurso_.completo = lidos == 0;
      return false;
    }
    const std::string_view chegou(bloco, static_cast<size_t>(lidos));
    emCurso_.bytes.append(chegou);
    // Worked out under the lock but written after it, so a blocked write does not hold up the
    // test's calls.
    resposta = respostas_.Answer(chegou);
    if (falha == Falha::FecharNoMeio) return false;
  }
  if (!resposta.empty() && ::write(fd, resposta.data(), resposta.size()) < 0) return false;
  if (falha == Falha::LerDevagar) std::this_thread::sleep_for(kPasso);
  return true;
}

void ImpressoraComFalhas::travarTerminal(bool travado) const {
  // The lock stops new opens of the terminal; a descriptor already open keeps working.
  int trava = travado ? 1 : 0;
  ::ioctl(terminal_, TIOCSPTLCK, &trava);
}

}  // namespace bobinix::test
