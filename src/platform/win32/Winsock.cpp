#include "platform/win32/Winsock.h"

#include "platform/SystemError.h"
#include "platform/TcpSocket.h"

namespace bobinix::platform::win32 {

void startWinsock() {
  static const bool started = [] {
    WSADATA data{};
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started)
    throw ESocketError(
        actionFailedMessage("iniciar", "Winsock", systemErrorMessage(WSASYSNOTREADY)));
}

int waitSocket(SOCKET socket, bool forWriting, const Deadline& deadline) {
  fd_set ready;
  FD_ZERO(&ready);
  FD_SET(socket, &ready);
  // A failed connect shows in the exception set, not the writable one.
  fd_set failed;
  FD_ZERO(&failed);
  FD_SET(socket, &failed);
  const int remaining = deadline.remainingMs();
  timeval limit{remaining / 1000, (remaining % 1000) * 1000};
  const int result = select(0, forWriting ? nullptr : &ready, forWriting ? &ready : nullptr,
                            &failed, remaining < 0 ? nullptr : &limit);
  if (result > 0 && FD_ISSET(socket, &failed) && !FD_ISSET(socket, &ready)) return -1;
  return result == SOCKET_ERROR ? -1 : result;
}

SocketIo socketIo(SOCKET socket) {
  return {[socket](bool forWriting, const Deadline& deadline) {
            return waitSocket(socket, forWriting, deadline);
          },
          // Winsock counts in int: 64 KiB at most a call.
          [socket](std::string_view bytes) -> std::ptrdiff_t {
            const int chunk = bytes.size() > 65536 ? 65536 : static_cast<int>(bytes.size());
            return send(socket, bytes.data(), chunk, 0);
          },
          [socket](char* buffer, std::size_t size) -> std::ptrdiff_t {
            return recv(socket, buffer, static_cast<int>(size), 0);
          }};
}

}  // namespace bobinix::platform::win32
