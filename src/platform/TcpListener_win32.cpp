#include <winsock2.h>
#include <ws2tcpip.h>

#include "base/Ansi.h"
#include "platform/SystemError.h"
#include "platform/TcpListener.h"
#include "platform/win32/Winsock.h"

namespace bobinix::platform {
namespace {

[[noreturn]] void fail(const std::string& what, int error) {
  throw ESocketError(what + ": " + systemErrorMessage(error));
}

}  // namespace

struct TcpConnection::Handle : win32::Socket {
  using win32::Socket::Socket;
};

struct TcpListener::Handle : win32::Socket {
  using win32::Socket::Socket;
};

TcpConnection::TcpConnection(std::unique_ptr<Handle> handle, std::string peer)
    : handle_(std::move(handle)), peer_(std::move(peer)) {}

TcpConnection::~TcpConnection() = default;

SocketIo TcpConnection::io() const {
  return win32::socketIo(handle_->get());
}

TcpListener::TcpListener() = default;

TcpListener::~TcpListener() = default;

void TcpListener::listen(const std::string& host, const std::string& port) {
  win32::startWinsock();
  address_ = host + ":" + port;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  if (const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); status != 0) {
    throw ESocketError(ansi("Endereço ") + address_ + ansi(" não encontrado: ") +
                       systemErrorMessage(status));
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
  auto handle = std::make_unique<Handle>(::socket(found->ai_family, found->ai_socktype, 0));
  if (handle->get() == INVALID_SOCKET)
    fail(ansi("Não foi possível escutar em ") + address_, WSAGetLastError());
  // Windows lets a second program take a port in use when asked to reuse
  // it; this one asks for the port alone instead.
  const BOOL on = TRUE;
  setsockopt(handle->get(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&on),
             sizeof on);
  if (bind(handle->get(), found->ai_addr, static_cast<int>(found->ai_addrlen)) != 0 ||
      ::listen(handle->get(), 4) != 0)
    fail(ansi("Não foi possível escutar em ") + address_, WSAGetLastError());
  handle_ = std::move(handle);
}

int TcpListener::port() const {
  sockaddr_storage address{};
  int length = sizeof address;
  if (!handle_ || getsockname(handle_->get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 0;
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
  }
  return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

std::unique_ptr<TcpConnection> TcpListener::accept(int timeoutMs) {
  if (!handle_) return nullptr;
  const int ready = win32::waitSocket(handle_->get(), false, Deadline(timeoutMs));
  if (ready < 0) fail(ansi("Erro ao aceitar conexões em ") + address_, WSAGetLastError());
  if (ready == 0) return nullptr;
  const SOCKET accepted = ::accept(handle_->get(), nullptr, nullptr);
  if (accepted == INVALID_SOCKET) return nullptr;  // the client gave up before we took it
  return std::unique_ptr<TcpConnection>(
      new TcpConnection(std::make_unique<TcpConnection::Handle>(accepted), address_));
}

}  // namespace bobinix::platform
