#pragma once

// A TCP client connection: POSIX sockets on Linux, Winsock on Windows.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace bobinix::platform {

struct SocketIo;

class ESocketError : public Exception {
 public:
  using Exception::Exception;
};

class TcpSocket {
 public:
  TcpSocket();
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Gives up after timeoutMs (0 = the system's own limit).
  void connect(const std::string& host, const std::string& port, int timeoutMs);
  void close() noexcept;
  bool isConnected() const { return connection_ != nullptr; }

  // Sends every byte; raises when the peer takes nothing for timeoutMs
  // (0 = no limit).
  void sendAll(std::string_view bytes, int timeoutMs);
  // Ends what was sent and closes: waits up to timeoutMs for the peer to
  // close its side after ours. Raises when the peer reset the connection
  // (it dropped bytes it had not read) or had not taken every byte by then;
  // a peer still open with every byte taken is done. After a failed send
  // it resets the connection instead, so the rest of that job never prints.
  void finish(int timeoutMs);
  // Waits up to timeoutMs for input, then takes what has arrived (at most
  // maxBytes); empty when nothing came. A connection closed by the peer raises.
  std::string readSome(size_t maxBytes, int timeoutMs);
  // Reads and drops whatever is pending.
  void discardPending();

 private:
  struct Connection;  // the system's handle of the connected socket

  // The open connection; ESocketError when there is none.
  Connection& openConnection() const;
  [[noreturn]] void fail(std::string_view action, int error) const;
  // Closes with a reset, dropping what was not sent.
  void closeWithReset() noexcept;
  [[noreturn]] void abort(std::string_view action, int error);

  // Each system's own (TcpSocket_posix.cpp, TcpSocket_win32.cpp); the rest
  // is shared (TcpSocket.cpp).
  // The system's calls on the open connection.
  SocketIo io() const;
  // Ends our side of the connection; false on an error (lastSystemError).
  bool shutdownSending() noexcept;
  // False while the peer has not acknowledged every byte sent.
  bool everyByteAcknowledged() const;

  std::unique_ptr<Connection> connection_;
  std::string peer_;
  bool sendFailed_ = false;
};

}  // namespace bobinix::platform
