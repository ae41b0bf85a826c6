#pragma once

// Winsock pieces both ends of a TCP connection use.

#include <winsock2.h>

#include <string>
#include <string_view>

#include "platform/Deadline.h"
#include "platform/SocketIo.h"

namespace bobinix::platform::win32 {

// Winsock is started once, at the first socket, and left to the end.
void startWinsock();

// A socket, closed when it goes.
class Socket {
 public:
  explicit Socket(SOCKET socket = INVALID_SOCKET) : socket_(socket) {}
  ~Socket() {
    if (socket_ != INVALID_SOCKET) closesocket(socket_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  SOCKET get() const { return socket_; }

 private:
  SOCKET socket_;
};

// Waits until the socket can be read (or written, or its connect has ended):
// above 0 when it can, 0 when the deadline passed, below 0 on an error.
int waitSocket(SOCKET socket, bool forWriting, const Deadline& deadline);

// The calls on a connected, non-blocking socket.
SocketIo socketIo(SOCKET socket);

}  // namespace bobinix::platform::win32
