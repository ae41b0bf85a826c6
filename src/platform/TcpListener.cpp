/*
 * Reads and sends on a connection through the calls that io() supplies. read has three answers:
 * bytes, an empty string when nothing came in time, and nullopt when the connection is over.
 */
#include "platform/TcpListener.h"

#include "base/Ansi.h"
#include "platform/Deadline.h"
#include "platform/SocketIo.h"
#include "platform/SystemError.h"

namespace bobinix::platform {

std::optional<std::string> TcpConnection::read(int timeoutMs) {
  const SocketIo socket = io();
  const int ready = socket.wait(false, Deadline(timeoutMs));
  if (ready < 0) {
    throw ESocketError(ansi("Erro ao receber dados de ") + peer_ + ": " +
                       systemErrorMessage(lastSystemError()));
  }
  if (ready == 0) return std::string();
  std::string data(4096, '\0');
  const std::ptrdiff_t got = socket.receive(data.data(), data.size());
  // The socket was reported ready but had nothing to give: the same answer as a timeout, so the
  // caller can simply read again.
  if (got < 0 && isTryAgainError(lastSystemError())) return std::string();
  if (got <= 0) return std::nullopt;  // closed, or reset by the peer
  data.resize(static_cast<std::size_t>(got));
  return data;
}

void TcpConnection::sendAll(std::string_view bytes, int timeoutMs) {
  // Qualified, because the member of the same name hides the free function.
  platform::sendAll(io(), bytes, timeoutMs, peer_);
}

}  // namespace bobinix::platform
