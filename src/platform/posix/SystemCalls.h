#pragma once

// Every system call the POSIX ports make goes through this table, so that
// tests can put an interruption, a short write, a full buffer or a failure
// in place of the real call. It holds the real calls unless a test swaps an
// entry; a call through it costs one indirect jump.

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <termios.h>

#include <cerrno>

namespace bobinix::platform::posix {

struct SystemCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  int (*close)(int fd);
  ssize_t (*read)(int fd, void* buffer, size_t size);
  ssize_t (*write)(int fd, const void* buffer, size_t size);
  int (*poll)(pollfd* fds, nfds_t count, int timeoutMs);

  int (*isatty)(int fd);
  int (*tcgetattr)(int fd, termios* settings);
  int (*tcsetattr)(int fd, int when, const termios* settings);
  int (*tcflush)(int fd, int queue);
  // ioctl, for the modem-line requests (TIOCMBIS, TIOCMBIC) only.
  int (*ioctl)(int fd, unsigned long request, int* lines);

  int (*getaddrinfo)(const char* host, const char* service, const addrinfo* hints,
                     addrinfo** found);
  int (*socket)(int domain, int type, int protocol);
  int (*connect)(int fd, const sockaddr* address, socklen_t length);
  int (*bind)(int fd, const sockaddr* address, socklen_t length);
  int (*listen)(int fd, int backlog);
  int (*accept4)(int fd, sockaddr* address, socklen_t* length, int flags);
  int (*getsockname)(int fd, sockaddr* address, socklen_t* length);
  int (*getsockopt)(int fd, int level, int name, void* value, socklen_t* length);
  int (*setsockopt)(int fd, int level, int name, const void* value, socklen_t length);
  ssize_t (*send)(int fd, const void* buffer, size_t size, int flags);
  ssize_t (*recv)(int fd, void* buffer, size_t size, int flags);
  int (*shutdown)(int fd, int how);
};

extern SystemCalls systemCalls;

// Runs the call again for as long as a signal interrupts it.
template <class Call>
auto retryInterrupted(Call&& call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace bobinix::platform::posix
