#pragma once

// What the fiscal reports (CF-e extrato, NFC-e DANFE) share about their page
// and where a prepared report goes: a roll as wide as LarguraBobina with the
// printer's margins, the print system or the preview, or a destination of
// the caller's.

#include <filesystem>
#include <functional>
#include <string>

#include "dfe/DFeReport.h"
#include "report/PreparedReport.h"
#include "report/PrintOptions.h"
#include "report/Report.h"

namespace bobinix {

// Takes prepared reports in place of the printer and the files: the command
// line writes them as it is asked (PNG, both copies in one file).
using DestinoRelatorio = std::function<void(report::PreparedReport)>;

// A continuous roll of LarguraBobina report pixels rounded to whole
// millimetres (302 make 80 mm), as tall as what is printed, with the
// printer's margins.
void DefineBobina(report::Report& relatorio, int larguraBobina, const TBxDFeReport& impressora);

// The printer's copy count when it has one, else the print system's single
// copy.
int CopiasDe(const TBxDFeReport& impressora);

// The preview window, from which the user may print, or straight to the
// printer (after its dialog when the options ask for one).
void ImprimeOuVisualiza(const report::PreparedReport& relatorio, bool visualizar,
                        const report::PrintOptions& opcoes);

// The file named by a Windows-1252 text; its folder is made when missing.
std::filesystem::path ArquivoDeSaida(const std::string& nome);

}  // namespace bobinix
