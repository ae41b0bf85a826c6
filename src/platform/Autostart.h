#pragma once

// Starting with the user's session. Windows: a shortcut in the user's
// Startup folder, the old "Run" value removed. Linux: an XDG autostart
// entry, $XDG_CONFIG_HOME/autostart/<name>.desktop (~/.config by default).

#include <filesystem>
#include <string>
#include <vector>

namespace bobinix::platform {

// The entry `name` starting `program` with `arguments` (as the system passes
// them: UTF-8 on Linux). An entry of that name that exists already is left
// as it is, even when it points elsewhere: false. Otherwise it is written, the
// autostart entry of the older form removed, and the result is true.
// EFileError (an Exception) when it cannot be written.
bool createStartupEntry(const std::string& name, const std::filesystem::path& program,
                        const std::vector<std::string>& arguments);

// Where the entry of that name lives.
std::filesystem::path startupEntryPath(const std::string& name);

}  // namespace bobinix::platform
