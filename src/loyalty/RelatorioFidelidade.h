#pragma once

// Loyalty report requests printed: the monitor's handler for RELATORIO.TXT
// on the page-printer route, and the printing of one request that the
// command line shares with it.

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "loyalty/Dados.h"
#include "loyalty/FormularioFidelidade.h"
#include "loyalty/PedidoFidelidade.h"
#include "monitor/Configuracao.h"
#include "report/PreparedReport.h"
#include "report/PrintOptions.h"

namespace bobinix {

// Where a prepared document goes: a printer (printReport), or a file.
using SaidaRelatorio = std::function<void(const report::PreparedReport& documento,
                                          const report::PrintOptions& opcoes)>;

// The system's printer the options name. A print dialog the user cancels
// prints nothing and is no error: the request is answered all the same.
void ImprimirNaImpressora(const report::PreparedReport& documento,
                          const report::PrintOptions& opcoes);

// What the user is shown when a layout could not be filled or printed.
std::string ErroAoExibir(const std::exception& erro);

struct ConfiguracaoFidelidade {
  std::string impressora;  // empty: the system's default printer
  LogoFidelidade logo;
};

// The loyalty settings of the monitor; a relative logo path is taken in the
// drop folder.
ConfiguracaoFidelidade ConfiguracaoDoMonitor(const Configuracao& configuracao,
                                             const std::filesystem::path& pasta);

// The request's document through its layout to the output, on the printer
// of the settings, with the print dialog when the request asks for it. A
// request that was refused or names no known document prints nothing.
// Errors of the layouts and of the output pass through.
void ImprimirPedidoFidelidade(const PedidoFidelidade& pedido,
                              const ConfiguracaoFidelidade& configuracao, TDados& dados,
                              const SaidaRelatorio& saida);

// The monitor's handler: RELATORIO.TXT taken as RELATORIO.TMP, read and
// checked, printed and answered with RETORNOECF.TXT. A failed check or an
// error while printing ends the request here, without an answer: the job
// itself is done, so the text pass goes on. Errors of the request and log
// files pass through.
std::optional<PedidoNaoAtendido> ImprimirRelatorioFidelidade(const std::filesystem::path& relatorio,
                                                             const Configuracao& configuracao,
                                                             TDados& dados,
                                                             const SaidaRelatorio& saida);

}  // namespace bobinix
