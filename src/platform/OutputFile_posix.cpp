/*
 * Opens a file or device by mode and writes to it, reporting failures as EFileError with the name
 * kept from the constructor. handle_ is filled only after a successful open, and write and close
 * both work through it.
 */
#include <fcntl.h>
#include <poll.h>

#include <cerrno>

#include "base/Errors.h"
#include "platform/Deadline.h"
#include "platform/Files.h"
#include "platform/OutputFile.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/Poll.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix::platform {
namespace {

using posix::systemCalls;

// O_CREAT is left out for a device, so a missing one fails to open instead of leaving a plain file
// under its name.
int openFlags(OutputFileMode mode) {
  switch (mode) {
    case OutputFileMode::append:
      return O_WRONLY | O_CREAT | O_APPEND;
    case OutputFileMode::truncate:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case OutputFileMode::device:
      return O_WRONLY | O_NOCTTY;
  }
  return O_WRONLY;
}

}  // namespace

struct OutputFile::Handle : posix::Descriptor {
  using Descriptor::Descriptor;
};

OutputFile::OutputFile(const std::string& ansiFileName, OutputFileMode mode) : name_(ansiFileName) {
  const std::string path = nativePath(ansiFileName).string();
  const int fd = posix::retryInterrupted(
      [&] { return systemCalls.open(path.c_str(), openFlags(mode) | O_CLOEXEC, 0666); });
  if (fd < 0) throw EFileError::cannotOpen(name_, systemErrorMessage(errno));
  handle_ = std::make_unique<Handle>(fd);
}

OutputFile::~OutputFile() = default;

void OutputFile::write(std::string_view bytes, int timeoutMs) {
  Deadline idle(timeoutMs);
  while (!bytes.empty()) {
    const ssize_t written = systemCalls.write(handle_->fd(), bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
      // Progress restarts the wait: with timeoutMs 500, a device that takes some bytes every 400
      // ms does not time out, however long the whole takes.
      idle = Deadline(timeoutMs);
      continue;
    }
    // A device that takes nothing would keep us here for ever.
    const int error = written == 0 ? EIO : errno;
    if (error == EINTR) continue;
    if (error != EAGAIN) throw EFileError::cannotWrite(name_, systemErrorMessage(error));
    const int ready = posix::pollUntil(handle_->fd(), POLLOUT, idle);
    if (ready < 0) throw EFileError::cannotWrite(name_, systemErrorMessage(errno));
    // Poll can report room while the next write still answers EAGAIN; testing the deadline as well
    // ends that circle.
    if (ready == 0 || idle.passed())
      throw EFileError::cannotWrite(name_, systemErrorMessage(ETIMEDOUT));
  }
}

void OutputFile::close() {
  // On Linux the descriptor is released even when close is interrupted, so EINTR is not a failure.
  if (handle_ && handle_->close() != 0 && errno != EINTR)
    throw EFileError::cannotWrite(name_, systemErrorMessage(errno));
}

}  // namespace bobinix::platform
