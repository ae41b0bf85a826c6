#include "platform/TcpSocket.h"

#include "base/Ansi.h"
#include "platform/Deadline.h"
#include "platform/SocketIo.h"
#include "platform/SystemError.h"

namespace bobinix::platform {

void TcpSocket::fail(std::string_view action, int error) const {
  throw ESocketError(actionFailedMessage(action, peer_, systemErrorMessage(error)));
}

TcpSocket::Connection& TcpSocket::openConnection() const {
  if (!connection_) throw ESocketError(ansi("Não há conexão TCP aberta"));
  return *connection_;
}

void TcpSocket::abort(std::string_view action, int error) {
  closeWithReset();
  fail(action, error);
}

void TcpSocket::sendAll(std::string_view bytes, int timeoutMs) {
  try {
    platform::sendAll(io(), bytes, timeoutMs, peer_);
  } catch (const ESocketError&) {
    sendFailed_ = true;
    throw;
  }
}

void TcpSocket::finish(int timeoutMs) {
  if (!connection_) return;
  // That job failed already: what is left of it must not print.
  if (sendFailed_) {
    closeWithReset();
    return;
  }
  if (!shutdownSending()) abort("enviar dados para", lastSystemError());
  if (const int error = drainUntilClosed(io(), Deadline::limitOrNone(timeoutMs)); error != 0)
    abort("enviar dados para", error);
  if (!everyByteAcknowledged()) abort("enviar dados para", timedOutError());
  close();
}

std::string TcpSocket::readSome(size_t maxBytes, int timeoutMs) {
  const SocketIo socket = io();
  const Deadline deadline(timeoutMs);
  std::string data;
  for (;;) {
    const int ready = socket.wait(false, deadline);
    if (ready < 0) fail("receber dados de", lastSystemError());
    if (ready == 0 || maxBytes == 0) return {};
    data.resize(maxBytes);
    const std::ptrdiff_t got = socket.receive(data.data(), maxBytes);
    if (got == 0) throw ESocketError(ansi("Conexão encerrada por ") + peer_);
    if (got > 0) {
      data.resize(static_cast<size_t>(got));
      return data;
    }
    const int error = lastSystemError();
    if (!isTryAgainError(error)) fail("receber dados de", error);
    if (deadline.passed()) return {};
  }
}

}  // namespace bobinix::platform
