#pragma once

// The program's version and what the log header reports about the machine.

#include <cstdint>
#include <string>

#include "platform/SystemInfo.h"

namespace bobinix {

// Windows' extended memory-status record, field for field.
struct TMemoryStatusEx {
  uint32_t dwLength = 0;
  uint32_t dwMemoryLoad = 0;
  uint64_t ullTotalPhys = 0;
  uint64_t ullAvailPhys = 0;
  uint64_t ullTotalPageFile = 0;
  uint64_t ullAvailPageFile = 0;
  uint64_t ullTotalVirtual = 0;
  uint64_t ullAvailVirtual = 0;
  uint64_t ullAvailExtendedVirtual = 0;
};
static_assert(sizeof(TMemoryStatusEx) == 64);

// The four parts of the program's version joined by ".", for example 3.2.1.3.
std::string VersaoExe();
// The code of the running Windows version (1 to 10), 0 when unknown or when
// not on Windows.
uint8_t VersaoWindows();
uint8_t windowsVersionCode(const platform::WindowsVersion& version);
// Sets dwLength to 64 and fills the rest from the system; a refused query
// leaves the rest as it was.
void StatusMemoria(TMemoryStatusEx& status);
uint64_t MemoriaTotal();

}  // namespace bobinix
