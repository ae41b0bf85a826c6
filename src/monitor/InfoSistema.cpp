#include "monitor/InfoSistema.h"

#include "platform/Executable.h"

namespace bobinix {

// The running program's version resource (Windows); the same version,
// compiled in, where there is none.
std::string VersaoExe() {
  if (const auto version = platform::fileVersion(platform::executablePath())) return *version;
  return std::to_string(BX_VERSION_MAJOR) + "." + std::to_string(BX_VERSION_MINOR) + "." +
         std::to_string(BX_VERSION_PATCH) + "." + std::to_string(BX_VERSION_TWEAK);
}

uint8_t VersaoWindows() {
  const auto version = platform::windowsVersion();
  return version ? windowsVersionCode(*version) : 0;
}

// The codes are labels, not an order: 5.2 gives 9 while 6.x gives 8, so compare them for equality
// and not by size.
uint8_t windowsVersionCode(const platform::WindowsVersion& version) {
  const uint32_t major = version.major;
  const uint32_t minor = version.minor;
  switch (version.family) {
    case platform::WindowsFamily::Win9x:
      if (major != 4) return 0;
      if (minor == 0) return 1;
      // The letter is looked for in the second character, so " A" gives 3. The size test keeps
      // index 1 within the text.
      if (minor == 10)
        return version.servicePack.size() >= 2 && version.servicePack[1] == 'A' ? 3 : 2;
      if (minor == 90) return 5;
      return 0;
    case platform::WindowsFamily::NT:
      if (major <= 4) return 4;
      if (major == 5 && minor == 0) return 6;
      if (major == 5 && minor == 1) return 7;
      if (major == 5 && minor == 2) return 9;
      if (major == 6) return 8;
      if (major == 7) return 10;
      return 0;
    case platform::WindowsFamily::Other:
      return 0;
  }
  return 0;
}

// Every system we run on has the extended query, so the old 32-bit one,
// which caps the counts at 4 GB, is never used.
void StatusMemoria(TMemoryStatusEx& status) {
  // Set before the query, so the length is right even when the query is refused.
  status.dwLength = sizeof(TMemoryStatusEx);
  const auto figures = platform::memoryFigures();
  if (!figures) return;
  status.dwMemoryLoad = figures->loadPercent;
  status.ullTotalPhys = figures->totalPhysical;
  status.ullAvailPhys = figures->availablePhysical;
  status.ullTotalPageFile = figures->totalPageFile;
  status.ullAvailPageFile = figures->availablePageFile;
  status.ullTotalVirtual = figures->totalVirtual;
  status.ullAvailVirtual = figures->availableVirtual;
  status.ullAvailExtendedVirtual = 0;
}

uint64_t MemoriaTotal() {
  TMemoryStatusEx status;
  StatusMemoria(status);
  return status.ullTotalPhys;
}

}  // namespace bobinix
