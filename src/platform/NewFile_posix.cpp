/*
 * Creates a file that must not exist yet and fills it with the given bytes; an existing file gives
 * false, other failures throw EFileError.
 */
#include <fcntl.h>

#include <cerrno>

#include "base/Errors.h"
#include "platform/Files.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix {

bool writeNewFile(std::string_view ansiPath, std::string_view content) {
  using platform::posix::systemCalls;
  const std::string path = nativePath(ansiPath).string();
  // O_EXCL makes the check and the creation one step, so two writers cannot both create the file.
  const int fd = platform::posix::retryInterrupted([&] {
    return systemCalls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  });
  if (fd < 0 && errno == EEXIST) return false;
  const auto fail = [&] {
    throw EFileError::cannotWrite(ansiPath, platform::systemErrorMessage(errno));
  };
  if (fd < 0) fail();
  platform::posix::Descriptor file(fd);
  while (!content.empty()) {
    const ssize_t written = systemCalls.write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) fail();
    content.remove_prefix(static_cast<size_t>(written));
  }
  // Closing can still report a late write error, so it counts before success is returned.
  if (file.close() != 0) fail();
  return true;
}

}  // namespace bobinix
