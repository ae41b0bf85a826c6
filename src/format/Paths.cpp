/*
 * Ends folder names in a separator and derives the running program's folder from its executable's
 * path; a path of nothing but blanks comes back empty, without a separator.
 */
#include "format/Paths.h"

#include <filesystem>

#include "format/Strings.h"
#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix {

std::string CaminhoComBarra(std::string_view caminho) {
  std::string path = trim(caminho);
  if (path.empty() || path.back() == '/' || path.back() == '\\') return path;
  path += static_cast<char>(std::filesystem::path::preferred_separator);
  return path;
}

std::string PastaDoPrograma() {
  return CaminhoComBarra(ansiPath(nativePath(platform::executablePath()).parent_path()));
}

}  // namespace bobinix
