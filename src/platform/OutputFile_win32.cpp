/*
 * Opens a file or device with CreateFileW and writes until the bytes run out; failures to open,
 * write or close become EFileError. The mode decides both the access right and whether the file is
 * created, emptied or has to exist.
 */
#include <windows.h>

#include "base/Errors.h"
#include "platform/OutputFile.h"
#include "platform/SystemError.h"
#include "platform/win32/Handle.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {
namespace {

DWORD creation(OutputFileMode mode) {
  switch (mode) {
    case OutputFileMode::append:
      return OPEN_ALWAYS;
    case OutputFileMode::truncate:
      return CREATE_ALWAYS;
    case OutputFileMode::device:
      return OPEN_EXISTING;
  }
  return OPEN_EXISTING;
}

std::string lastErrorMessage() {
  return systemErrorMessage(lastSystemError());
}

}  // namespace

struct OutputFile::Handle : win32::Handle {
  using win32::Handle::Handle;
};

OutputFile::OutputFile(const std::string& ansiFileName, OutputFileMode mode) : name_(ansiFileName) {
  // With FILE_APPEND_DATA alone the system puts each write at the end of the file, so no seek is
  // needed after opening.
  const DWORD access = mode == OutputFileMode::append ? FILE_APPEND_DATA : GENERIC_WRITE;
  auto handle = std::make_unique<Handle>(
      CreateFileW(win32::wideFromAnsi(ansiFileName).c_str(), access, FILE_SHARE_READ, nullptr,
                  creation(mode), FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle->valid()) throw EFileError::cannotOpen(name_, lastErrorMessage());
  handle_ = std::move(handle);
}

OutputFile::~OutputFile() = default;

void OutputFile::write(std::string_view bytes, int timeoutMs) {
  // A parallel port that is not ready gives up after the timeout instead of
  // holding the program (files ignore this).
  if (timeoutMs > 0) {
    // The constant applies to each WriteFile call, so a device that keeps taking bytes gets the
    // full time again on every turn of the loop below.
    COMMTIMEOUTS timeouts{};
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(timeoutMs);
    SetCommTimeouts(handle_->get(), &timeouts);
  }
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(handle_->get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr))
      throw EFileError::cannotWrite(name_, lastErrorMessage());
    // A write that succeeds without taking a byte is reported as a timeout, since trying again
    // could go on for ever.
    if (written == 0) throw EFileError::cannotWrite(name_, systemErrorMessage(ERROR_SEM_TIMEOUT));
    bytes.remove_prefix(written);
  }
}

void OutputFile::close() {
  if (handle_ && !handle_->close()) throw EFileError::cannotWrite(name_, lastErrorMessage());
}

}  // namespace bobinix::platform
