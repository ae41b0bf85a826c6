#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "base/Ansi.h"
#include "platform/SystemError.h"
#include "platform/TcpListener.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/SocketIo.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix::platform {
namespace {

using posix::systemCalls;

// 0 on timeout, -1 on error, otherwise ready.
int waitReadable(int fd, int timeoutMs) {
  pollfd pfd{fd, POLLIN, 0};
  const int ready = systemCalls.poll(&pfd, 1, timeoutMs);
  return ready < 0 && errno == EINTR ? 0 : ready;
}

[[noreturn]] void fail(const std::string& what, int error) {
  throw ESocketError(what + ": " + systemErrorMessage(error));
}

}  // namespace

struct TcpConnection::Handle : posix::Descriptor {
  using Descriptor::Descriptor;
};

struct TcpListener::Handle : posix::Descriptor {
  using Descriptor::Descriptor;
};

TcpConnection::TcpConnection(std::unique_ptr<Handle> handle, std::string peer)
    : handle_(std::move(handle)), peer_(std::move(peer)) {}

TcpConnection::~TcpConnection() = default;

SocketIo TcpConnection::io() const {
  return posix::socketIo(handle_->fd());
}

TcpListener::TcpListener() = default;

TcpListener::~TcpListener() = default;

void TcpListener::listen(const std::string& host, const std::string& port) {
  address_ = host + ":" + port;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  if (const int status = systemCalls.getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
      status != 0) {
    throw ESocketError(ansi("Endereço ") + address_ + ansi(" não encontrado: ") +
                       utf8ToAnsi(::gai_strerror(status)));
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
  const int fd = systemCalls.socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, 0);
  if (fd < 0) fail(ansi("Não foi possível escutar em ") + address_, errno);
  auto handle = std::make_unique<Handle>(fd);
  const int on = 1;
  systemCalls.setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (systemCalls.bind(fd, found->ai_addr, found->ai_addrlen) != 0 ||
      systemCalls.listen(fd, 4) != 0)
    fail(ansi("Não foi possível escutar em ") + address_, errno);
  handle_ = std::move(handle);
}

int TcpListener::port() const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (!handle_ ||
      systemCalls.getsockname(handle_->fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 0;
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

std::unique_ptr<TcpConnection> TcpListener::accept(int timeoutMs) {
  if (!handle_) return nullptr;
  const int ready = waitReadable(handle_->fd(), timeoutMs);
  if (ready < 0) fail(ansi("Erro ao aceitar conexões em ") + address_, errno);
  if (ready == 0) return nullptr;
  const int fd = systemCalls.accept4(handle_->fd(), nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return nullptr;  // the client gave up before we took it
  return std::unique_ptr<TcpConnection>(
      new TcpConnection(std::make_unique<TcpConnection::Handle>(fd), address_));
}

}  // namespace bobinix::platform
