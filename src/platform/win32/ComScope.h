#pragma once

#include <objbase.h>

namespace bobinix::platform::win32 {

// COM for the length of one call; a thread that has it already keeps it as
// it is.
class ComScope {
 public:
  ComScope() : started_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (started_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool started_;
};

}  // namespace bobinix::platform::win32
