#pragma once

// One running monitor per drop folder: a lock held for the life of the
// process (Windows: a named mutex; Linux: a lock file in the user's runtime
// folder). The system releases it when the process ends, however it ends.

#include <memory>
#include <string>

namespace bobinix::platform {

class SingleInstanceLock {
 public:
  // Empty when another process holds the lock of this name; ESystemError
  // (an Exception) when the lock cannot be made at all. The name is a plain
  // file name.
  static std::unique_ptr<SingleInstanceLock> acquire(const std::string& name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

 private:
  struct Handle;  // the system's handle of the held lock

  explicit SingleInstanceLock(std::unique_ptr<Handle> handle);

  std::unique_ptr<Handle> handle_;
};

}  // namespace bobinix::platform
