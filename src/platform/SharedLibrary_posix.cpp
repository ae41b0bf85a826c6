/*
 * Wraps dlopen and dlsym, turning a null result into an EFileError that carries dlerror's text.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Files.h"

namespace bobinix::platform {
namespace {

std::string razaoDoSistema() {
  const char* razao = dlerror();
  return utf8ToAnsi(razao != nullptr ? razao : "");
}

}  // namespace

SharedLibrary SharedLibrary::open(const std::filesystem::path& file) {
  // RTLD_NOW resolves the library's undefined symbols here, so a missing function fails at the
  // opening and not in a later call.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw EFileError::cannotOpen(ansiPath(file), razaoDoSistema());
  return SharedLibrary(handle, file);
}

void* SharedLibrary::function(const char* name) const {
  // Clears any older error, so that the reason read below belongs to this dlsym.
  dlerror();
  void* function = dlsym(handle_, name);
  if (function == nullptr) throw EFileError::cannotOpen(ansiPath(file_), razaoDoSistema());
  return function;
}

}  // namespace bobinix::platform
