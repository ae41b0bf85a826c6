#include "platform/posix/SocketIo.h"

#include <poll.h>
#include <sys/socket.h>

#include "platform/posix/Poll.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix::platform::posix {

SocketIo socketIo(int fd) {
  return {[fd](bool forWriting, const Deadline& deadline) {
            return pollUntil(fd, forWriting ? POLLOUT : POLLIN, deadline);
          },
          // A peer that has gone makes an error, not a SIGPIPE.
          [fd](std::string_view bytes) -> std::ptrdiff_t {
            return systemCalls.send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
          },
          [fd](char* buffer, std::size_t size) -> std::ptrdiff_t {
            return systemCalls.recv(fd, buffer, size, 0);
          }};
}

}  // namespace bobinix::platform::posix
