#pragma once

// Folder names as the program builds paths from them: always ending in the
// system's separator ("/" on Linux, "\" on Windows).

#include <string>
#include <string_view>

namespace bobinix {

// The trimmed path with a separator at the end; a path that already ends in
// "/" or "\" is left as it is, and an empty one stays empty.
std::string CaminhoComBarra(std::string_view caminho);
// The folder of the running program, with a separator at the end: the drop
// folder, where the settings and every job file live.
std::string PastaDoPrograma();

}  // namespace bobinix
