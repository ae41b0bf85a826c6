/*
 * Tells the first instance from a second by whether the named mutex already existed, without ever
 * waiting for it. The winner keeps the handle inside the lock object.
 */
#include <windows.h>

#include "base/Errors.h"
#include "platform/SingleInstance.h"
#include "platform/SystemError.h"
#include "platform/win32/Handle.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {

struct SingleInstanceLock::Handle : win32::Handle {
  using win32::Handle::Handle;
};

SingleInstanceLock::SingleInstanceLock(std::unique_ptr<Handle> handle)
    : handle_(std::move(handle)) {}

// A named mutex, created owned and never released: the system lets it go
// when the process ends.
std::unique_ptr<SingleInstanceLock> SingleInstanceLock::acquire(const std::string& name) {
  const HANDLE mutex = CreateMutexW(nullptr, TRUE, win32::wideFromAnsi(name).c_str());
  // Read before any other call can change it. It matters on success too: only this code tells a
  // new mutex from an existing one.
  const DWORD error = GetLastError();
  if (mutex == nullptr)
    throw Exception(
        actionFailedMessage("criar o mutex", name, systemErrorMessage(static_cast<int>(error))));
  auto handle = std::make_unique<Handle>(mutex);
  // CreateMutexW gives a valid handle here as well, which is why the wrapper takes it before this
  // return.
  if (error == ERROR_ALREADY_EXISTS) return nullptr;
  return std::unique_ptr<SingleInstanceLock>(new SingleInstanceLock(std::move(handle)));
}

SingleInstanceLock::~SingleInstanceLock() = default;

}  // namespace bobinix::platform
