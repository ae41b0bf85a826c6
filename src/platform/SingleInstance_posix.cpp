#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/Errors.h"
#include "platform/SingleInstance.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix::platform {
namespace {

// $XDG_RUNTIME_DIR, or a folder of this user's own under /tmp.
std::string lockFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != 0)
    return runtime;
  const std::string folder = "/tmp/bobinix-" + std::to_string(::getuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat info {};
  // Someone else's folder of that name must not hold our lock.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
    return {};
  return folder;
}

// The lock's path is ASCII: the runtime folder and a name made of hex digits.
[[noreturn]] void fail(const std::string& path) {
  throw EFileError::cannotOpen(path, systemErrorMessage(lastSystemError()));
}

}  // namespace

struct SingleInstanceLock::Handle : posix::Descriptor {
  using Descriptor::Descriptor;
};

SingleInstanceLock::SingleInstanceLock(std::unique_ptr<Handle> handle)
    : handle_(std::move(handle)) {}

std::unique_ptr<SingleInstanceLock> SingleInstanceLock::acquire(const std::string& name) {
  const std::string folder = lockFolder();
  const std::string path = folder + "/" + name;
  if (folder.empty()) fail(path);
  const int fd =
      posix::systemCalls.open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) fail(path);
  auto handle = std::make_unique<Handle>(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return nullptr;
    fail(path);
  }
  return std::unique_ptr<SingleInstanceLock>(new SingleInstanceLock(std::move(handle)));
}

SingleInstanceLock::~SingleInstanceLock() = default;

}  // namespace bobinix::platform
