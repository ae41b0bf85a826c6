/*
 * Creates a pseudo-terminal pair and reads, on the side behind fd_, what another process writes to
 * the terminal named by Porta(). The constructor opens both sides and the destructor closes them;
 * in between, the two readers wait with poll, so a silent writer cannot hold a test forever.
 */
#include "TerminalImpressora.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace bobinix::test {

TerminalImpressora::TerminalImpressora() {
  fd_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0 || ::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  porta_ = ::ptsname(fd_);
  // Held open so that the other side reads no hang-up between the monitor's jobs.
  terminal_ = ::open(porta_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal_ < 0) throw std::runtime_error("pseudo-terminal cannot be opened");
}

TerminalImpressora::~TerminalImpressora() {
  ::close(terminal_);
  ::close(fd_);
}

std::string TerminalImpressora::Receber(size_t quantidade, std::chrono::milliseconds pausa,
                                        std::chrono::seconds limite) const {
  const auto fim = std::chrono::steady_clock::now() + limite;
  std::string bytes;
  char buffer[4096];
  while (bytes.size() < quantidade) {
    // Worked out anew on each pass, so a slow trickle of bytes cannot stretch the wait past the
    // limit.
    const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
        fim - std::chrono::steady_clock::now());
    // The first byte may take as long as the limit; later ones the pause.
    const auto espera = bytes.empty() ? falta : std::min(pausa, falta);
    pollfd pfd{fd_, POLLIN, 0};
    if (espera.count() <= 0 || ::poll(&pfd, 1, static_cast<int>(espera.count())) <= 0) break;
    // Takes whatever is there, so the result can be longer than asked: with 10 wanted and 50
    // waiting, it returns 50.
    const ssize_t lidos = ::read(fd_, buffer, sizeof buffer);
    if (lidos <= 0) break;
    bytes.append(buffer, static_cast<size_t>(lidos));
  }
  return bytes;
}

// Polls without reading, so the bytes stay for a later Receber.
bool TerminalImpressora::ChegouAlgo(std::chrono::seconds limite) const {
  pollfd pfd{fd_, POLLIN, 0};
  return ::poll(&pfd, 1, static_cast<int>(limite.count() * 1000)) > 0;
}

}  // namespace bobinix::test
