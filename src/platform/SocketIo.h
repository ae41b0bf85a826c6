#pragma once

// The loops over a connected socket that are the same on every system: each
// system gives them its own calls to wait, send and receive.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Deadline.h"

namespace bobinix::platform {

// The system's calls on one connected, non-blocking socket. Each returns
// below 0 on an error, which lastSystemError() then gives.
struct SocketIo {
  // Above 0 when the socket can be written (or read), 0 when the deadline
  // passed first.
  std::function<int(bool forWriting, const Deadline&)> wait;
  // How many bytes from the front the system took.
  std::function<std::ptrdiff_t(std::string_view)> send;
  // How many bytes came into the buffer; 0 when the peer has closed.
  std::function<std::ptrdiff_t(char*, std::size_t)> receive;
};

// Sends every byte, going on after a short send, an interruption or a full
// buffer; ESocketError naming the peer when the system refuses or the peer
// takes nothing for timeoutMs (0 = no limit).
void sendAll(const SocketIo& socket, std::string_view bytes, int timeoutMs,
             const std::string& peer);

// After our side was shut down: reads and drops what the peer still sends
// until it closes or the deadline passes. 0 then, or the system's error (a
// reset: the peer dropped bytes it had not read).
int drainUntilClosed(const SocketIo& socket, const Deadline& deadline);

}  // namespace bobinix::platform
