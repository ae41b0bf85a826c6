#include "platform/PortNames.h"
#include "platform/RawSpooler.h"

namespace bobinix::platform {
namespace {

constexpr std::string_view kDevicePrefix = "\\\\.\\";

}  // namespace

// Windows opens shared printers (\\host\share), paths and devices as files;
// only the names of installed printers need the spooler.
std::optional<SystemPortKind> systemPortKind(std::string_view name) {
  if (!name.empty() && isInstalledPrinter(name)) return SystemPortKind::rawPrinter;
  return std::nullopt;
}

// COM10 and above open only under the device prefix; it serves COM1 too.
std::string serialDeviceName(std::string_view port) {
  if (port.starts_with(kDevicePrefix)) return std::string(port);
  return std::string(kDevicePrefix) + std::string(port);
}

std::string parallelDeviceName(std::string_view port) {
  return std::string(port);
}

}  // namespace bobinix::platform
