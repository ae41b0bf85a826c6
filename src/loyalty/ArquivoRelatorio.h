#pragma once

// The request file of the monitor's folder: taken under its work name, read
// as lines, and answered once the document printed.

#include <filesystem>
#include <string>
#include <string_view>

namespace bobinix {

// RELATORIO.TXT renamed to its work file RELATORIO.TMP and read. A work file
// left by a request that failed is replaced, so the old request is never
// read again. The text is the file's lines, each closed by CR LF (a line
// ends at CR LF, LF or CR).
std::string TomarRelatorio(const std::filesystem::path& relatorio,
                           const std::filesystem::path& trabalho);

// The work file deleted, then the return file written when none is waiting.
void ResponderRelatorio(const std::filesystem::path& trabalho);

// The lines of the text, each followed by CR LF.
std::string TextoEmLinhas(std::string_view texto);

}  // namespace bobinix
