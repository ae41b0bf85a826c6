#pragma once

// What the program asks the operating system about the machine.

#include <cstdint>
#include <optional>
#include <string>

namespace bobinix::platform {

// Byte counts as Windows reports them in its extended memory status.
struct MemoryFigures {
  uint32_t loadPercent = 0;  // share of physical memory in use
  uint64_t totalPhysical = 0;
  uint64_t availablePhysical = 0;
  uint64_t totalPageFile = 0;  // the commit limit: physical memory plus swap
  uint64_t availablePageFile = 0;
  uint64_t totalVirtual = 0;  // the process's address space
  uint64_t availableVirtual = 0;
};

// Empty when the system refuses the query.
std::optional<MemoryFigures> memoryFigures();

enum class WindowsFamily { Win9x, NT, Other };

// The fields of Windows' extended version record that the program reads.
struct WindowsVersion {
  WindowsFamily family = WindowsFamily::Other;
  uint32_t major = 0;
  uint32_t minor = 0;
  std::string servicePack;  // the CSD text, for example "A" or " A"
};

// Empty when the query fails and on every system that is not Windows.
std::optional<WindowsVersion> windowsVersion();

struct ComputerName {
  std::string name;  // Windows-1252
  int error = 0;     // system error code; 0 when name is valid
};

// This computer's network name.
ComputerName computerName();

}  // namespace bobinix::platform
