/*
 * Keeps one TCP client connection on a non-blocking socket, with poll supplying the time limits.
 * Connecting resolves the host and tries its addresses in turn until one answers; only then does
 * the object hold a descriptor. Sending loops until all bytes are handed to the system, while
 * reading makes one attempt and may return less than asked. Errors throw ESocketError naming the
 * peer but leave the descriptor open, so closing or reconnecting is up to the caller.
 */
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "format/Ansi.h"
#include "platform/SystemError.h"
#include "platform/TcpSocket.h"

namespace bobinix::platform {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

// -1 on error, 0 on timeout, otherwise the events seen.
int waitFor(int fd, short events, int timeoutMs) {
  pollfd pfd{fd, events, 0};
  int ready;
  do {
    // A negative timeout waits without limit here; the callers decide when that is wanted.
    ready = ::poll(&pfd, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  // Error and hang-up events are reported even though nobody asked for them, so a positive result
  // does not promise that the next call succeeds.
  return ready <= 0 ? ready : pfd.revents;
}

// A non-blocking connect finished within the timeout: 0 or its error.
int connectWithin(int fd, const addrinfo& address, int timeoutMs) {
  if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) return 0;
  // EINPROGRESS is the normal answer of a non-blocking connect; other errors are final.
  if (errno != EINPROGRESS) return errno;
  // Without a limit of its own the wait lasts until the system gives up on the connection.
  const int ready = waitFor(fd, POLLOUT, timeoutMs > 0 ? timeoutMs : -1);
  if (ready == 0) return ETIMEDOUT;
  if (ready < 0) return errno;
  int error = 0;
  socklen_t length = sizeof error;
  // Becoming writable only says that the attempt has ended; SO_ERROR tells whether it worked.
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

}  // namespace

TcpSocket::~TcpSocket() {
  close();
}

void TcpSocket::fail(std::string_view action, int error) const {
  throw ESocketError(ansi("Erro ao ") + std::string(action) + " " + peer_ + ": " +
                     systemErrorMessage(error));
}

void TcpSocket::notConnected() const {
  throw ESocketError(ansi("Não há conexão TCP aberta"));
}

void TcpSocket::connect(const std::string& host, const std::string& port, int timeoutMs) {
  close();
  peer_ = host + ":" + port;
  addrinfo hints{};
  // Accepts both IPv4 and IPv6 addresses.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int status = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); status != 0)
    throw ESocketError(ansi("Endereço ") + peer_ + ansi(" não encontrado: ") +
                       utf8ToAnsi(::gai_strerror(status)));
  const AddressList addresses(found, &::freeaddrinfo);
  int error = 0;
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    const int fd =
        ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      error = errno;
      continue;
    }
    // The timeout applies to each address: a host with two silent ones and 3000 ms can take 6000
    // ms.
    error = connectWithin(fd, *address, timeoutMs);
    if (error == 0) {
      // Each chunk goes out when it is written, not when the next one arrives.
      const int on = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
  // Reports the error of the last address tried; those of earlier ones are overwritten.
  fail("conectar em", error);
}

void TcpSocket::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool TcpSocket::isConnected() const {
  return fd_ >= 0;
}

void TcpSocket::sendAll(std::string_view bytes, int timeoutMs) {
  if (fd_ < 0) notConnected();
  while (!bytes.empty()) {
    // The limit starts afresh for each chunk, so a slow peer that keeps taking data never runs
    // into it.
    const int ready = waitFor(fd_, POLLOUT, timeoutMs > 0 ? timeoutMs : -1);
    if (ready == 0) fail("enviar dados para", ETIMEDOUT);
    if (ready < 0) fail("enviar dados para", errno);
    // MSG_NOSIGNAL turns a connection closed by the peer into an EPIPE error instead of a SIGPIPE
    // that would end the process.
    const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      fail("enviar dados para", errno);
    }
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

std::string TcpSocket::readSome(size_t maxBytes, int timeoutMs) {
  if (fd_ < 0) notConnected();
  std::string data;
  const int ready = waitFor(fd_, POLLIN, timeoutMs < 0 ? 0 : timeoutMs);
  if (ready < 0) fail("receber dados de", errno);
  // A maxBytes of 0 must leave here: recv with no room returns 0, which would be taken below for a
  // closed connection.
  if (ready == 0 || maxBytes == 0) return data;
  data.resize(maxBytes);
  const ssize_t got = ::recv(fd_, data.data(), maxBytes, 0);
  if (got < 0) {
    if (errno == EAGAIN || errno == EINTR) return {};
    fail("receber dados de", errno);
  }
  // After the socket was reported readable, 0 bytes means that the peer has ended its side.
  if (got == 0) throw ESocketError(ansi("Conexão encerrada por ") + peer_);
  data.resize(static_cast<size_t>(got));
  return data;
}

void TcpSocket::discardPending() {
  char scrap[4096];
  // Stops at an empty queue, an error or a closed connection without raising; the next read
  // reports the last two.
  while (::recv(fd_, scrap, sizeof scrap, MSG_DONTWAIT) > 0) {
  }
}

}  // namespace bobinix::platform
