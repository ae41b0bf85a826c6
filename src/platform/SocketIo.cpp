/*
 * Sends and drains over the three calls a SocketIo supplies, waiting for readiness before each
 * transfer. Both loops take a try-again error as a false start and wait again, under a deadline
 * that ends them when the peer stays silent.
 */
#include "platform/SocketIo.h"

#include "platform/SystemError.h"
#include "platform/TcpSocket.h"

namespace bobinix::platform {

void sendAll(const SocketIo& socket, std::string_view bytes, int timeoutMs,
             const std::string& peer) {
  const auto fail = [&](int error) {
    throw ESocketError(actionFailedMessage("enviar dados para", peer, systemErrorMessage(error)));
  };
  // The limit runs from the last byte the peer took: a slow printer is not
  // a dead one.
  Deadline idle = Deadline::limitOrNone(timeoutMs);
  while (!bytes.empty()) {
    const int ready = socket.wait(true, idle);
    if (ready == 0) fail(timedOutError());
    if (ready < 0) fail(lastSystemError());
    const std::ptrdiff_t sent = socket.send(bytes);
    if (sent >= 0) {
      // After 300 of 1000 bytes were taken, the next round offers the remaining 700 with a fresh
      // limit.
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      idle = Deadline::limitOrNone(timeoutMs);
      continue;
    }
    const int error = lastSystemError();
    if (!isTryAgainError(error)) fail(error);
    // Checked here as well, so a socket that keeps reporting ready but takes nothing cannot
    // outlast the limit.
    if (idle.passed()) fail(timedOutError());
  }
}

int drainUntilClosed(const SocketIo& socket, const Deadline& deadline) {
  char scrap[512];
  for (;;) {
    const int ready = socket.wait(false, deadline);
    if (ready < 0) return lastSystemError();
    if (ready == 0) return 0;
    const std::ptrdiff_t got = socket.receive(scrap, sizeof scrap);
    if (got == 0) return 0;  // closed after taking everything
    if (got < 0 && !isTryAgainError(lastSystemError())) return lastSystemError();
  }
}

}  // namespace bobinix::platform
