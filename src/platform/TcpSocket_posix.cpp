#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>

#include "base/Ansi.h"
#include "platform/Deadline.h"
#include "platform/SystemError.h"
#include "platform/TcpSocket.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/Poll.h"
#include "platform/posix/SocketIo.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix::platform {
namespace {

using posix::systemCalls;

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

// A non-blocking connect finished within the timeout: 0 or its error.
int connectWithin(int fd, const addrinfo& address, int timeoutMs) {
  if (systemCalls.connect(fd, address.ai_addr, address.ai_addrlen) == 0) return 0;
  if (errno != EINPROGRESS) return errno;
  const int ready = posix::pollUntil(fd, POLLOUT, Deadline::limitOrNone(timeoutMs));
  if (ready == 0) return ETIMEDOUT;
  if (ready < 0) return errno;
  int error = 0;
  socklen_t length = sizeof error;
  if (systemCalls.getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

}  // namespace

struct TcpSocket::Connection : posix::Descriptor {
  using Descriptor::Descriptor;
};

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() = default;

void TcpSocket::connect(const std::string& host, const std::string& port, int timeoutMs) {
  close();
  sendFailed_ = false;
  peer_ = host + ":" + port;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int status = systemCalls.getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
      status != 0)
    throw ESocketError(ansi("Endereço ") + peer_ + ansi(" não encontrado: ") +
                       utf8ToAnsi(::gai_strerror(status)));
  const AddressList addresses(found, &::freeaddrinfo);
  int error = 0;
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    const int fd = systemCalls.socket(address->ai_family,
                                      address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      error = errno;
      continue;
    }
    auto connection = std::make_unique<Connection>(fd);
    error = connectWithin(fd, *address, timeoutMs);
    if (error == 0) {
      // Each chunk goes out when it is written, not when the next one arrives.
      const int on = 1;
      systemCalls.setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      connection_ = std::move(connection);
      return;
    }
  }
  fail("conectar em", error);
}

void TcpSocket::close() noexcept {
  connection_.reset();
}

void TcpSocket::closeWithReset() noexcept {
  if (!connection_) return;
  const linger reset{1, 0};
  systemCalls.setsockopt(connection_->fd(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  close();
}

SocketIo TcpSocket::io() const {
  return posix::socketIo(openConnection().fd());
}

bool TcpSocket::shutdownSending() noexcept {
  return systemCalls.shutdown(connection_->fd(), SHUT_WR) == 0;
}

bool TcpSocket::everyByteAcknowledged() const {
  int unacknowledged = 0;
  return systemCalls.ioctl(openConnection().fd(), TIOCOUTQ, &unacknowledged) != 0 ||
         unacknowledged == 0;
}

void TcpSocket::discardPending() {
  if (!connection_) return;
  char scrap[4096];
  while (systemCalls.recv(connection_->fd(), scrap, sizeof scrap, MSG_DONTWAIT) > 0) {
  }
}

}  // namespace bobinix::platform
