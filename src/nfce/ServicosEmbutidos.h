#pragma once

// The service table "NFeServicos" compiled into the program, generated at
// build time from data/nfce-urls.tsv.

#include <string_view>

namespace bobinix {

inline constexpr std::string_view kNomeTabelaEmbutida = "NFeServicos";

// The INI text of the built-in table.
std::string_view TabelaServicosEmbutida();

}  // namespace bobinix
