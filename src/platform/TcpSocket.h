#pragma once

// A TCP client connection: POSIX sockets on Linux, Winsock on Windows.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace bobinix::platform {

class ESocketError : public Exception {
 public:
  using Exception::Exception;
};

class TcpSocket {
 public:
  TcpSocket() = default;
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Gives up after timeoutMs (0 = the system's own limit).
  void connect(const std::string& host, const std::string& port, int timeoutMs);
  void close() noexcept;
  bool isConnected() const;

  // Sends every byte; raises when the peer takes nothing for timeoutMs.
  void sendAll(std::string_view bytes, int timeoutMs);
  // Waits up to timeoutMs for input, then takes what has arrived (at most
  // maxBytes); empty when nothing came. A connection closed by the peer raises.
  std::string readSome(size_t maxBytes, int timeoutMs);
  // Reads and drops whatever is pending.
  void discardPending();

 private:
  [[noreturn]] void fail(std::string_view action, int error) const;
  [[noreturn]] void notConnected() const;

  int fd_ = -1;
  std::string peer_;
};

}  // namespace bobinix::platform
