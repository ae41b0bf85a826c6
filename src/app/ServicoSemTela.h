#pragma once

// bobinix --headless: the monitor without a display. It polls the drop
// folder with the settings of its INI file, logs every job, and stops on
// SIGTERM or SIGINT between jobs (on Windows: Ctrl+C or closing its
// console). A failed job pauses its kind until the file it left is removed
// or changed, or until SIGHUP, which also reads the settings again.

#include <filesystem>
#include <functional>
#include <memory>

#include "loyalty/Dados.h"
#include "loyalty/PedidoFidelidade.h"
#include "monitor/ImpressoraSistema.h"

namespace bobinix::app {

// What prints the page-printer routes for the drop folder `pasta`, with the
// service's data module; `aviso` is told of each loyalty request left
// without an answer.
using RotasDePagina = std::function<std::unique_ptr<ImpressoraSistema>(
    const std::filesystem::path& pasta, TDados& dados,
    std::function<void(const PedidoNaoAtendido&)> aviso)>;

// A build without the report layouts: every page-printer route says so, and
// its file stays in the folder.
std::unique_ptr<ImpressoraSistema> SemRotasDePagina(const std::filesystem::path& pasta,
                                                    TDados& dados,
                                                    std::function<void(const PedidoNaoAtendido&)>);

// The exit status of the program. An acceleration above 1 divides the
// polling intervals and the TIMER_TEF wait by it, so a load test lives a
// store's day in minutes; a file's age and the ports' timeouts stay real.
int ExecutarSemTela(const std::filesystem::path& pasta, int aceleracao, const RotasDePagina& rotas);

}  // namespace bobinix::app
