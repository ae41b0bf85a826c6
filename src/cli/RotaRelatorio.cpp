/*
 * Runs a report either to an installed printer or into a file. For a file, the report's
 * destination is diverted for the duration of the call, the prepared documents are collected, and
 * their pages are joined and exported once. The caller supplies the function that prints, already
 * bound to its data.
 */
#include "cli/RotaRelatorio.h"

#include <vector>

#include "base/Ansi.h"
#include "base/ScopeGuard.h"
#include "report/HtmlExport.h"
#include "report/ImageExport.h"
#include "report/PdfExport.h"
#include "report/QtApplication.h"

namespace bobinix::cli {
namespace {

// The receipt printers' resolution, 8 dots a millimetre: the picture shows
// the document at the size it prints.
constexpr double kResolucaoPNG = 203;

// The pages of every document, in order, as one document.
report::PreparedReport juntar(std::vector<report::PreparedReport>& documentos) {
  // At least one document is required. The first is the base and the others give only their pages:
  // documents of 2 and 1 pages become one of 3. The pages are moved, so documentos is spent
  // afterwards.
  report::PreparedReport junto = std::move(documentos.front());
  for (size_t i = 1; i < documentos.size(); ++i)
    for (report::PreparedPage& pagina : documentos[i].pages)
      junto.pages.push_back(std::move(pagina));
  return junto;
}

void salvar(const OpcoesRelatorio& opcoes, const report::PreparedReport& documento) {
  if (!opcoes.pdf.empty()) report::savePdf(documento, opcoes.pdf);
  if (!opcoes.html.empty()) report::saveHtml(documento, opcoes.html);
  if (!opcoes.png.empty()) report::savePng(documento, opcoes.png, kResolucaoPNG);
}

}  // namespace

void imprimirRelatorio(const OpcoesRelatorio& opcoes, int copias, TBxDFeReport& impressora,
                       DestinoRelatorio& destino, const std::function<void()>& imprime) {
  // Qt needs its application object before fonts or painting are used, so this comes before the
  // report is touched.
  report::ensureQtApplication();
  impressora.MostraPreview = false;
  impressora.MostraSetup = false;
  impressora.SetNumCopias(copias);
  // With a named printer the destination stays untouched and the report prints by itself, so
  // nothing is collected or saved.
  if (!opcoes.impressora.empty()) {
    impressora.Impressora = utf8ToAnsi(opcoes.impressora);
    imprime();
    return;
  }
  std::vector<report::PreparedReport> documentos;
  destino = [&documentos](report::PreparedReport documento) {
    documentos.push_back(std::move(documento));
  };
  // destino outlives this call but its lambda refers to the local vector. Declared after the
  // vector, the guard runs before the vector is destroyed, also when imprime or salvar throws.
  const ScopeExit esquece([&destino] { destino = nullptr; });
  imprime();
  salvar(opcoes, juntar(documentos));
}

}  // namespace bobinix::cli
