#pragma once

// The printer a job names, as the page printers take it: the installed
// printer of exactly that name (case counts), or the system's default.

#include <string>
#include <vector>

namespace bobinix {

// `nome` when `instaladas` holds it exactly; empty (the default) otherwise.
std::string EscolherImpressora(const std::string& nome, const std::vector<std::string>& instaladas);

// The same among the printers installed now (Windows-1252 names).
std::string SelecionarImpressora(const std::string& nome);

}  // namespace bobinix
