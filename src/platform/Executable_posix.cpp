#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix::platform {

std::string executablePath() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path link = fs::read_symlink("/proc/self/exe", error);
  if (!error) return ansiPath(link);
  // No /proc (some chroots and containers): the folder the program was
  // started from, under the name it was started with.
  const fs::path folder = fs::current_path(error);
  return ansiPath((error ? fs::path() : folder) / program_invocation_short_name);
}

std::optional<std::string> fileVersion(const std::string&) {
  return std::nullopt;
}

}  // namespace bobinix::platform
