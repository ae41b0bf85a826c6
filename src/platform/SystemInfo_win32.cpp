/*
 * Answers the questions about the machine from the Windows API, copying the system's records into
 * the portable structures. A failed query gives an empty optional, or an error code in the case of
 * the computer's name.
 */
#include <windows.h>

#include "platform/SystemInfo.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {

std::optional<MemoryFigures> memoryFigures() {
  MEMORYSTATUSEX status{};
  // The call reads the size first and fails when it is not set.
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return std::nullopt;
  MemoryFigures figures;
  figures.loadPercent = status.dwMemoryLoad;
  figures.totalPhysical = status.ullTotalPhys;
  figures.availablePhysical = status.ullAvailPhys;
  figures.totalPageFile = status.ullTotalPageFile;
  figures.availablePageFile = status.ullAvailPageFile;
  figures.totalVirtual = status.ullTotalVirtual;
  figures.availableVirtual = status.ullAvailVirtual;
  return figures;
}

std::optional<WindowsVersion> windowsVersion() {
  // GetVersionEx answers 6.2 to programs without a compatibility manifest;
  // ntdll's RtlGetVersion tells the truth.
  using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  // ntdll is mapped into every Windows process, so its handle is found without loading it and
  // there is no reference to release.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const auto getVersion = reinterpret_cast<RtlGetVersion>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  // RtlGetVersion returns an NTSTATUS, where 0 is success, the reverse of the BOOL that the other
  // calls here return.
  if (getVersion == nullptr || getVersion(&info) != 0) return std::nullopt;
  WindowsVersion version;
  version.family = info.dwPlatformId == VER_PLATFORM_WIN32_NT        ? WindowsFamily::NT
                   : info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS ? WindowsFamily::Win9x
                                                                     : WindowsFamily::Other;
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.servicePack = win32::ansiFromWide(info.szCSDVersion);
  return version;
}

ComputerName computerName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Goes in as the buffer's size with the terminating null and comes out as the name's length
  // without it, so the view below covers just the name.
  DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &length)) return {{}, static_cast<int>(GetLastError())};
  return {win32::ansiFromWide(std::wstring_view(name, length)), 0};
}

}  // namespace bobinix::platform
