#include "platform/posix/Poll.h"

#include <poll.h>

#include "platform/posix/SystemCalls.h"

namespace bobinix::platform::posix {

int pollUntil(int fd, short events, const Deadline& deadline) {
  pollfd pfd{fd, events, 0};
  const int ready =
      retryInterrupted([&] { return systemCalls.poll(&pfd, 1, deadline.remainingMs()); });
  return ready <= 0 ? ready : pfd.revents;
}

}  // namespace bobinix::platform::posix
