/*
 * Answers the questions about the machine from sysinfo and gethostname; a Windows version is never
 * reported.
 */
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/Ansi.h"
#include "platform/SystemInfo.h"

namespace bobinix::platform {

std::optional<MemoryFigures> memoryFigures() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return std::nullopt;
  // sysinfo counts memory in units of mem_unit bytes; a unit of 0 is taken as single bytes.
  const uint64_t unit = info.mem_unit == 0 ? 1 : info.mem_unit;
  MemoryFigures figures;
  figures.totalPhysical = uint64_t{info.totalram} * unit;
  figures.availablePhysical = uint64_t{info.freeram} * unit;
  figures.totalPageFile = figures.totalPhysical + uint64_t{info.totalswap} * unit;
  figures.availablePageFile = figures.availablePhysical + uint64_t{info.freeswap} * unit;
  if (figures.totalPhysical > 0) {
    const uint64_t used = figures.totalPhysical - figures.availablePhysical;
    // With 8000 bytes in all and 3000 free, 5000 are used and the load is 62: the division drops
    // the fraction.
    figures.loadPercent = static_cast<uint32_t>(used * 100 / figures.totalPhysical);
  }
  // Linux sets no per-process address-space budget worth reporting: the
  // virtual counts stay 0.
  return figures;
}

std::optional<WindowsVersion> windowsVersion() {
  return std::nullopt;
}

ComputerName computerName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The last byte is kept out of the call and stays 0, so the name is terminated even if it was
  // cut.
  if (gethostname(name, sizeof name - 1) != 0) return {{}, errno};
  return {utf8ToAnsi(name), 0};
}

}  // namespace bobinix::platform
