/*
 * Matches a wanted printer name against the installed ones and falls back to the empty string,
 * which the workers read as the system's default.
 */
#include "textprinter/SelecionarImpressora.h"

#include <QPrinterInfo>
#include <algorithm>

#include "report/QtText.h"

namespace bobinix {

std::string EscolherImpressora(const std::string& nome,
                               const std::vector<std::string>& instaladas) {
  return std::find(instaladas.begin(), instaladas.end(), nome) != instaladas.end() ? nome
                                                                                   : std::string();
}

std::string SelecionarImpressora(const std::string& nome) {
  std::vector<std::string> instaladas;
  // Names are converted before the comparison, which goes byte by byte.
  for (const QString& instalada : QPrinterInfo::availablePrinterNames())
    instaladas.push_back(report::fromQString(instalada));
  return EscolherImpressora(nome, instaladas);
}

}  // namespace bobinix
