/*
 * Writes bytes to a file or device through a descriptor that the object owns from construction on.
 * Failures to open, write or close become an EFileError carrying the name. The destructor closes
 * without reporting, so a caller that must know whether the close succeeded calls close() itself.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/Errors.h"
#include "base/Files.h"
#include "platform/OutputFile.h"
#include "platform/SystemError.h"

namespace bobinix::platform {
namespace {

int openFlags(OutputFileMode mode) {
  switch (mode) {
    case OutputFileMode::append:
      return O_WRONLY | O_CREAT | O_APPEND;
    case OutputFileMode::truncate:
      return O_WRONLY | O_CREAT | O_TRUNC;
    // No O_CREAT: a missing device node is an error instead of a new regular file in its place.
    case OutputFileMode::device:
      return O_WRONLY | O_NOCTTY;
  }
  return O_WRONLY;
}

}  // namespace

OutputFile::OutputFile(const std::string& ansiFileName, OutputFileMode mode) : name_(ansiFileName) {
  fd_ = ::open(nativePath(ansiFileName).c_str(), openFlags(mode) | O_CLOEXEC, 0666);
  if (fd_ < 0) throw EFileError::cannotOpen(name_, systemErrorMessage(errno));
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A device that takes nothing would keep us here for ever.
    if (written <= 0)
      throw EFileError::cannotWrite(name_, systemErrorMessage(written < 0 ? errno : EIO));
    // A write may be partial: of 10 bytes with 4 taken, the next round offers the last 6.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void OutputFile::close() {
  const int fd = fd_;
  // Cleared before closing, so the destructor does not close the number again when this throws.
  fd_ = -1;
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
    throw EFileError::cannotWrite(name_, systemErrorMessage(errno));
}

}  // namespace bobinix::platform
