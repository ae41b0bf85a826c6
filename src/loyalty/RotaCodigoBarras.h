#pragma once

// TEF vouchers with the barcode option: split at their "[CORTE]" lines, each
// piece printed through the list layout on the system's printer.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "loyalty/Dados.h"
#include "loyalty/RelatorioFidelidade.h"
#include "monitor/Configuracao.h"
#include "monitor/PastaTrabalhos.h"

namespace bobinix {

inline constexpr const char* kConteudoTEF = "CONTEUDO.TMP";

// The pieces between the cut lines, as text files of CR LF lines: one more
// than there are cuts, so a voucher ending in a cut has an empty last piece.
std::vector<std::string> PartesTEF(std::string_view texto);

// The printer the list layout prints on: the settings' one when it is
// installed under exactly that name, else the system's default.
report::PrintOptions OpcoesLista(const Configuracao& configuracao);

// ImprimirTEFLista: the folder's "TEF.TXT" once through the list layout,
// then "TEF.TMP" deleted. A failure raises ErroAoExibir's message and keeps
// "TEF.TMP".
void ImprimirTEFLista(const PastaTrabalhos& pasta, const Configuracao& configuracao, TDados& dados,
                      const SaidaRelatorio& saida);

// ImprimirTEFCodigoBarras: the job file taken as "CONTEUDO.TMP", each piece
// written as "TEF.TXT" and printed, "CONTEUDO.TMP" deleted and the return
// file written. A piece that fails goes back, with the pieces after it, as
// "TEF.TXT" for the pass after the error; its error passes on and nothing
// is answered.
void ImprimirTEFCodigoBarras(const std::filesystem::path& tef, const Configuracao& configuracao,
                             TDados& dados, const SaidaRelatorio& saida);

}  // namespace bobinix
