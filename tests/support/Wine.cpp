/*
 * Recognises Wine by wine_get_version, a function that Wine's ntdll exports and Windows' own does
 * not.
 */
#include "support/Wine.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace bobinix::test {

bool runningUnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}

}  // namespace bobinix::test
