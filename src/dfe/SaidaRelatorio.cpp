#include "dfe/SaidaRelatorio.h"

#include <filesystem>

#include "platform/Files.h"
#include "report/PrinterOutput.h"

namespace bobinix {

void DefineBobina(report::Report& relatorio, int larguraBobina, const TBxDFeReport& impressora) {
  relatorio.paper = report::PaperSize::roll(larguraBobina);
  relatorio.margins = {impressora.MargemEsquerda, impressora.MargemSuperior,
                       impressora.MargemDireita, impressora.MargemInferior};
}

int CopiasDe(const TBxDFeReport& impressora) {
  return impressora.NumCopias() > 0 ? impressora.NumCopias() : 1;
}

void ImprimeOuVisualiza(const report::PreparedReport& relatorio, bool visualizar,
                        const report::PrintOptions& opcoes) {
  if (visualizar) {
    report::showPreview(relatorio, opcoes);
  } else {
    report::printReport(relatorio, opcoes);
  }
}

std::filesystem::path ArquivoDeSaida(const std::string& nome) {
  const std::filesystem::path arquivo = nativePath(nome);
  // The default PDF folder is the program's own "pdf", which a new
  // installation does not have yet.
  if (arquivo.has_parent_path()) std::filesystem::create_directories(arquivo.parent_path());
  return arquivo;
}

}  // namespace bobinix
