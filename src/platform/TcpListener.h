#pragma once

// The server side of TCP: a listening socket and the connections it
// accepts, for a printer that the program itself plays (the virtual network
// printer of the receipt preview).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TcpSocket.h"

namespace bobinix::platform {

class TcpConnection {
 public:
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // What arrives within timeoutMs (empty when nothing did); nothing once
  // the peer has closed the connection.
  std::optional<std::string> read(int timeoutMs);
  // ESocketError when the peer takes nothing for timeoutMs.
  void sendAll(std::string_view bytes, int timeoutMs);
  const std::string& peer() const { return peer_; }

 private:
  friend class TcpListener;
  struct Handle;  // the system's handle of the accepted socket

  TcpConnection(std::unique_ptr<Handle> handle, std::string peer);
  // The system's calls on the connection (each system's own file).
  SocketIo io() const;

  std::unique_ptr<Handle> handle_;
  std::string peer_;
};

class TcpListener {
 public:
  TcpListener();
  ~TcpListener();
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  // Port "0" lets the system choose one; ESocketError when the address
  // cannot be had.
  void listen(const std::string& host, const std::string& port);
  // The port actually listened on.
  int port() const;
  // A connection, or nothing when none came within timeoutMs.
  std::unique_ptr<TcpConnection> accept(int timeoutMs);

 private:
  struct Handle;  // the system's handle of the listening socket

  std::unique_ptr<Handle> handle_;
  std::string address_;
};

}  // namespace bobinix::platform
