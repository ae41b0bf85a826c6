#include <winsock2.h>
#include <ws2tcpip.h>

#include <memory>

#include "base/Ansi.h"
#include "platform/Deadline.h"
#include "platform/SystemError.h"
#include "platform/TcpSocket.h"
#include "platform/win32/Winsock.h"

namespace bobinix::platform {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

// A non-blocking connect finished within the timeout: 0 or its error.
int connectWithin(SOCKET socket, const addrinfo& address, int timeoutMs) {
  if (::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) return 0;
  if (WSAGetLastError() != WSAEWOULDBLOCK) return WSAGetLastError();
  const int ready = win32::waitSocket(socket, true, Deadline::limitOrNone(timeoutMs));
  if (ready == 0) return WSAETIMEDOUT;
  int error = 0;
  int length = sizeof error;
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0)
    return WSAGetLastError();
  return ready < 0 && error == 0 ? WSAECONNREFUSED : error;
}

}  // namespace

struct TcpSocket::Connection : win32::Socket {
  using win32::Socket::Socket;
};

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() = default;

void TcpSocket::connect(const std::string& host, const std::string& port, int timeoutMs) {
  close();
  sendFailed_ = false;
  win32::startWinsock();
  peer_ = host + ":" + port;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); status != 0)
    throw ESocketError(ansi("Endereço ") + peer_ + ansi(" não encontrado: ") +
                       systemErrorMessage(status));
  const AddressList addresses(found, &::freeaddrinfo);
  int error = 0;
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    auto connection = std::make_unique<Connection>(
        ::socket(address->ai_family, address->ai_socktype, address->ai_protocol));
    if (connection->get() == INVALID_SOCKET) {
      error = WSAGetLastError();
      continue;
    }
    u_long nonBlocking = 1;
    ioctlsocket(connection->get(), FIONBIO, &nonBlocking);
    error = connectWithin(connection->get(), *address, timeoutMs);
    if (error == 0) {
      // Each chunk goes out when it is written, not when the next one arrives.
      const BOOL on = TRUE;
      setsockopt(connection->get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                 sizeof on);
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
  setsockopt(connection_->get(), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset),
             sizeof reset);
  close();
}

SocketIo TcpSocket::io() const {
  return win32::socketIo(openConnection().get());
}

bool TcpSocket::shutdownSending() noexcept {
  return shutdown(connection_->get(), SD_SEND) == 0;
}

// Winsock does not tell how much of what was sent the peer has not
// acknowledged: a peer still open at the deadline is taken as done.
bool TcpSocket::everyByteAcknowledged() const {
  return true;
}

void TcpSocket::discardPending() {
  if (!connection_) return;
  // The socket does not block: recv stops when nothing is left.
  char scrap[4096];
  while (recv(connection_->get(), scrap, sizeof scrap, 0) > 0) {
  }
}

}  // namespace bobinix::platform
