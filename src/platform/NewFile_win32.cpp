/*
 * Creates a new file and writes all of content to it, returning false when the file already exists
 * and throwing EFileError for other failures.
 */
#include <windows.h>

#include "base/Errors.h"
#include "platform/Files.h"
#include "platform/SystemError.h"
#include "platform/win32/Handle.h"
#include "platform/win32/WideText.h"

namespace bobinix {

bool writeNewFile(std::string_view ansiPath, std::string_view content) {
  // CREATE_NEW refuses an existing file in the same step that would create it, and share mode 0
  // keeps others out until the handle closes.
  platform::win32::Handle file(CreateFileW(platform::win32::wideFromAnsi(ansiPath).c_str(),
                                           GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() && GetLastError() == ERROR_FILE_EXISTS) return false;
  const auto fail = [&] {
    throw EFileError::cannotWrite(ansiPath,
                                  platform::systemErrorMessage(platform::lastSystemError()));
  };
  if (!file.valid()) fail();
  // A write that takes 0 bytes counts as a failure; otherwise the loop would never end.
  while (!content.empty()) {
    DWORD written = 0;
    if (!WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written,
                   nullptr) ||
        written == 0)
      fail();
    content.remove_prefix(written);
  }
  if (!file.close()) fail();
  return true;
}

}  // namespace bobinix
