/*
 * Plays the printer's side of a serial port with a pseudo-terminal: the code under test opens
 * portName_, while this class holds the other end to read what was printed, send replies and
 * inspect the line settings.
 */
#include "PrinterTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace bobinix::test {

PrinterTerminal::PrinterTerminal() {
  fd_ = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (fd_ < 0 || ::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0)
    throw std::runtime_error("no pseudo-terminal");
  // ptsname may reuse its buffer on the next call, so the name is kept as a copy.
  portName_ = ::ptsname(fd_);
}

PrinterTerminal::~PrinterTerminal() {
  ::close(fd_);
}

termios PrinterTerminal::settings() const {
  termios tio{};
  ::tcgetattr(fd_, &tio);
  return tio;
}

void PrinterTerminal::send(const std::string& bytes) const {
  if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("the terminal took less than was sent");
}

std::string PrinterTerminal::receive(size_t count, size_t perRead) const {
  std::string bytes;
  char buffer[4096];
  pollfd pfd{fd_, POLLIN, 0};
  // Gives up after two seconds of silence, so the result can be shorter than count. A small
  // perRead takes the bytes in small pieces.
  while (bytes.size() < count && ::poll(&pfd, 1, 2000) > 0) {
    const ssize_t got = ::read(fd_, buffer, std::min(perRead, sizeof buffer));
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

}  // namespace bobinix::test
