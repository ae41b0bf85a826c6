#include <windows.h>

#include <string>

#include "base/Errors.h"
#include "platform/Files.h"
#include "platform/SharedLibrary.h"
#include "platform/SystemError.h"

namespace bobinix::platform {

SharedLibrary SharedLibrary::open(const std::filesystem::path& file) {
  // A bare name is searched for as Windows searches for any DLL.
  HMODULE module = LoadLibraryW(file.c_str());
  if (module == nullptr)
    throw EFileError::cannotOpen(ansiPath(file), systemErrorMessage(lastSystemError()));
  return SharedLibrary(module, file);
}

void* SharedLibrary::function(const char* name) const {
  void* function = reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
  // Windows' reason does not name the function: the message does.
  if (function == nullptr)
    throw EFileError::cannotOpen(ansiPath(file_),
                                 std::string(name) + ": " + systemErrorMessage(lastSystemError()));
  return function;
}

}  // namespace bobinix::platform
