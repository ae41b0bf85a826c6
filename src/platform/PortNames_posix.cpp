/*
 * Tells the kind of a port from the form of its name and turns COM and LPT names into Linux device
 * paths.
 */
#include <charconv>

#include "platform/PortNames.h"
#include "platform/RawSpooler.h"

namespace bobinix::platform {
namespace {

constexpr std::string_view kDevicePrefix = "\\\\.\\";

// The n of "COMn"/"LPTn" (any letter case), or nothing.
std::optional<int> portNumber(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size()) return std::nullopt;
  // Clearing bit 0x20 makes a lower-case ASCII letter a capital: 'c' (0x63) becomes 'C' (0x43).
  for (size_t i = 0; i < prefix.size(); ++i)
    if ((name[i] & ~0x20) != prefix[i]) return std::nullopt;
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
  // The number must reach the end of the name, so "COM3x" is no port, and neither is "COM0".
  if (error != std::errc{} || stop != end || number < 1) return std::nullopt;
  return number;
}

}  // namespace

// The order matters: the serial prefixes come before the plain slash, which would take them as
// files, and the spooler is asked last.
std::optional<SystemPortKind> systemPortKind(std::string_view name) {
  if (name.starts_with("\\\\")) return SystemPortKind::rawPrinter;
  if (name.starts_with("/dev/tty") || name.starts_with("/dev/pts/")) return SystemPortKind::serial;
  if (name.starts_with("/")) return SystemPortKind::file;
  if (!name.empty() && isInstalledPrinter(name)) return SystemPortKind::rawPrinter;
  return std::nullopt;
}

// COM3 and \\.\COM3 both give /dev/ttyS2, while \\.\ttyUSB0 gives /dev/ttyUSB0.
std::string serialDeviceName(std::string_view port) {
  const bool devicePrefix = port.starts_with(kDevicePrefix);
  if (devicePrefix) port.remove_prefix(kDevicePrefix.size());
  if (const auto number = portNumber(port, "COM")) return "/dev/ttyS" + std::to_string(*number - 1);
  return devicePrefix ? "/dev/" + std::string(port) : std::string(port);
}

std::string parallelDeviceName(std::string_view port) {
  if (const auto number = portNumber(port, "LPT")) return "/dev/lp" + std::to_string(*number - 1);
  return std::string(port);
}

}  // namespace bobinix::platform
