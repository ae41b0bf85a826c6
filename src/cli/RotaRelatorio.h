#pragma once

// The report route's printing: the page printers' layouts, as the monitor's
// page-printer routes print them, into the file asked for or on an installed
// printer. No display is needed.

#include <functional>

#include "cli/OpcoesRelatorio.h"
#include "dfe/SaidaRelatorio.h"

namespace bobinix::cli {

// Runs `imprime`, which prints through `impressora`: on the printer named,
// or collecting every document it prepares (both copies of an offline
// NFC-e) into the one file asked for.
void imprimirRelatorio(const OpcoesRelatorio& opcoes, int copias, TBxDFeReport& impressora,
                       DestinoRelatorio& destino, const std::function<void()>& imprime);

}  // namespace bobinix::cli
