/*
 * Turns each print operation into one run of ImprimeRelatorio, told apart by three choices: which
 * report, whether the items are left out, and printer or PDF. A run settles the document, lays out
 * the form, prepares it, sets its title and hands it to a single destination. The title also
 * matters for PDF runs, because SalvaPDF makes the file name from it.
 */
#include "nfce/NFeDANFCeReport.h"

#include <string_view>

#include "format/TextShaping.h"
#include "nfce/NFe.h"
#include "nfce/NFeDANFCeReportFr.h"
#include "report/PdfExport.h"

namespace bobinix {
namespace {

// The name with its extension replaced (or added), as the file name's
// extension is: after the last dot of its last part.
std::string ComExtensao(const std::string& nome, std::string_view extensao) {
  const size_t barra = nome.find_last_of("/\\");
  const size_t ponto = nome.rfind('.');
  // A dot before the last separator belongs to a folder: "v1.2/nota" gains ".pdf", while
  // "351-nfe.xml" becomes "351-nfe.pdf".
  const bool temExtensao =
      ponto != std::string::npos && (barra == std::string::npos || ponto > barra);
  return (temExtensao ? nome.substr(0, ponto) : nome) + std::string(extensao);
}

}  // namespace

void TBxNFeDANFCeReport::ImprimirDANFE(TNFe* nfe) {
  ImprimeRelatorio(nfe, TRelatorioDANFCe::rlVenda, false, TFiltroSaida::fsImpressora);
}

void TBxNFeDANFCeReport::ImprimirCancelamentoNFCe(TNFe* nfe) {
  ImprimeRelatorio(nfe, TRelatorioDANFCe::rlCancelamento, true, TFiltroSaida::fsImpressora);
}

void TBxNFeDANFCeReport::ImprimirDANFEResumido(TNFe* nfe) {
  ImprimeRelatorio(nfe, TRelatorioDANFCe::rlVenda, true, TFiltroSaida::fsImpressora);
}

void TBxNFeDANFCeReport::ImprimirDANFEPDF(TNFe* nfe) {
  ImprimeRelatorio(nfe, TRelatorioDANFCe::rlVenda, false, TFiltroSaida::fsPDF);
}

void TBxNFeDANFCeReport::ImprimirDANFEResumidoPDF(TNFe* nfe) {
  ImprimeRelatorio(nfe, TRelatorioDANFCe::rlVenda, true, TFiltroSaida::fsPDF);
}

void TBxNFeDANFCeReport::ImprimirEVENTO(TNFe* nfe) {
  // This is a virtual call, so a derived printer that overrides the cancellation changes the event
  // print as well.
  ImprimirCancelamentoNFCe(nfe);
}

void TBxNFeDANFCeReport::ImprimirEVENTOPDF(TNFe* nfe) {
  ImprimeRelatorio(nfe, TRelatorioDANFCe::rlCancelamento, true, TFiltroSaida::fsPDF);
}

std::string TBxNFeDANFCeReport::ClassName() const {
  return "TBxNFeDANFCeReport";
}

std::string TBxNFeDANFCeReport::TituloTrabalho(const TNFe& nfe, TRelatorioDANFCe relatorio) const {
  if (!NomeDocumento.empty()) return NomeDocumento;
  return ApenasDigitos(nfe.infNFe.ID) +
         (relatorio == TRelatorioDANFCe::rlCancelamento ? "-cancelado" : "") + "-nfe.xml";
}

void TBxNFeDANFCeReport::ImprimeRelatorio(TNFe* nfe, TRelatorioDANFCe relatorio, bool semItens,
                                          TFiltroSaida filtro) {
  const TNFe& documento = DocumentoParaImprimir(nfe);
  // Relatorio returns a reference into the temporary form, which lives only to the end of this
  // statement, so prepare has to be called in the same expression.
  report::PreparedReport preparado =
      TBxNFeDANFCeReportFr(*this, documento, semItens || !ImprimeItens, relatorio)
          .Relatorio()
          .prepare();
  preparado.title = TituloTrabalho(documento, relatorio);
  // Tested first, so it takes over PDF runs too: no file is written and ArquivoPDF is not updated.
  if (DestinoPreparado) {
    DestinoPreparado(std::move(preparado));
  } else if (filtro == TFiltroSaida::fsPDF) {
    SalvaPDF(preparado);
  } else {
    // Without a preview and without a printer named, the user picks one.
    ImprimeOuVisualiza(preparado, MostraPreview,
                       {Impressora, CopiasDe(*this), !MostraPreview && Impressora.empty()});
  }
}

void TBxNFeDANFCeReport::SalvaPDF(const report::PreparedReport& preparado) {
  const std::string arquivo = PathPDF() + ComExtensao(preparado.title, ".pdf");
  report::savePdf(preparado, ArquivoDeSaida(arquivo));
  // Recorded only after savePdf has returned; if saving throws, the earlier name stays.
  SetArquivoPDF(arquivo);
}

}  // namespace bobinix
