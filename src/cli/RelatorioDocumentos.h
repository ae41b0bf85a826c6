#pragma once

// The report route of the document commands, handed from the command to
// the reports module (ModuloRelatorios), which draws it with Qt.

#include "cli/DocumentosCli.h"

namespace bobinix::cli {

// The module's entry points, by the names the commands look them up with.
using ImprimirRelatorioCfeFn = void (*)(const OpcoesCfe& opcoes);
inline constexpr const char* kImprimirRelatorioCfe = "bobinix_cli_imprimir_relatorio_cfe";
using ImprimirRelatorioNfceFn = void (*)(const OpcoesNfce& opcoes);
inline constexpr const char* kImprimirRelatorioNfce = "bobinix_cli_imprimir_relatorio_nfce";

}  // namespace bobinix::cli
