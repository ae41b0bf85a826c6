#include "platform/posix/SystemCalls.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace bobinix::platform::posix {

SystemCalls systemCalls = {
    .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    .close = ::close,
    .read = ::read,
    .write = ::write,
    .poll = ::poll,
    .isatty = ::isatty,
    .tcgetattr = ::tcgetattr,
    .tcsetattr = ::tcsetattr,
    .tcflush = ::tcflush,
    .ioctl = [](int fd, unsigned long request, int* lines) { return ::ioctl(fd, request, lines); },
    .getaddrinfo = ::getaddrinfo,
    .socket = ::socket,
    .connect = ::connect,
    .bind = ::bind,
    .listen = ::listen,
    .accept4 = ::accept4,
    .getsockname = ::getsockname,
    .getsockopt = ::getsockopt,
    .setsockopt = ::setsockopt,
    .send = ::send,
    .recv = ::recv,
    .shutdown = ::shutdown,
};

}  // namespace bobinix::platform::posix
