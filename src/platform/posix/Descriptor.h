#pragma once

#include "platform/posix/SystemCalls.h"

namespace bobinix::platform::posix {

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int fd() const { return fd_; }
  // Closes it now: close's result, 0 when it was closed already.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 ? 0 : systemCalls.close(fd);
  }

 private:
  int fd_;
};

}  // namespace bobinix::platform::posix
