#pragma once

// The kinds of job file, told by their names.

#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

enum class TipoTrabalho {
  CFeCancelamento,
  CFeVenda,
  NFCe,
  NFCeCancelada,
  ArquivoPrograma,  // BOBINIX.TXT: deleted, nothing else
  Gaveta,           // ABREGAVETA.TXT
  TEF,
  Relatorio,
};

// An XML file's kind by case-sensitive searches of its name, the first that
// matches: "canc-sat.xml", "-sat.xml", "-nfce.xml", "-nfce_cancelada.xml".
std::optional<TipoTrabalho> TipoTrabalhoXML(std::string_view nome);
// A text file's kind by its stem, the name before its first ".TXT" in any
// letter case: BOBINIX, ABREGAVETA, TEF, RELATORIO.
std::optional<TipoTrabalho> TipoTrabalhoTexto(std::string_view nome);

// The fiscal kinds, taken from the XML files by TimerSAT; the others are
// text jobs of timerAtivo.
bool EhTrabalhoXML(TipoTrabalho tipo);

// The kind in a few Portuguese words, for the log.
std::string NomeTipoTrabalho(TipoTrabalho tipo);

}  // namespace bobinix
