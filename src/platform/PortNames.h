#pragma once

// Port names as the system knows them.

#include <optional>
#include <string>
#include <string_view>

namespace bobinix::platform {

enum class SystemPortKind { serial, file, rawPrinter };

// Kinds told by names only this system uses (Linux: /dev/tty* and
// /dev/pts/* serial devices, \\host\QUEUE shared printers, other absolute
// paths), or nothing.
std::optional<SystemPortKind> systemPortKind(std::string_view name);

// COMn, \\.\COMn and the like as the system's serial device.
std::string serialDeviceName(std::string_view port);
// LPTn as the system's parallel device; other names unchanged.
std::string parallelDeviceName(std::string_view port);

}  // namespace bobinix::platform
