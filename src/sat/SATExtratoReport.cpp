/*
 * Each print operation calls the base first, then imprime prepares the report from this object's
 * state. The result goes to DestinoPreparado when one is set, and otherwise to the output that
 * Filtro selects.
 */
#include "sat/SATExtratoReport.h"

#include "report/HtmlExport.h"
#include "report/PdfExport.h"
#include "sat/SATExtratoReportFr.h"

namespace bobinix {

void TBxSATExtratoReport::ImprimeExtratoVenda(TCFe* cfe) {
  TBxSATExtratoReportClass::ImprimeExtratoVenda(cfe);
  imprime();
}

void TBxSATExtratoReport::ImprimeExtratoResumo(TCFe* cfe) {
  TBxSATExtratoReportClass::ImprimeExtratoResumo(cfe);
  imprime();
}

void TBxSATExtratoReport::ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc) {
  TBxSATExtratoReportClass::ImprimeExtratoCanc(cfe, cfeCanc);
  imprime();
}

void TBxSATExtratoReport::imprime() {
  report::PreparedReport relatorio = TBxSATExtratoReportFr(*this).Relatorio().prepare();
  // A set DestinoPreparado takes over the report by move, and Filtro, preview and printer settings
  // are then not consulted.
  if (DestinoPreparado) {
    DestinoPreparado(std::move(relatorio));
  } else {
    entrega(relatorio);
  }
}

void TBxSATExtratoReport::entrega(const report::PreparedReport& relatorio) const {
  switch (Filtro) {
    case TBxSATExtratoFiltro::fiNenhum:
      // Only this case uses the printer, copies and setup options; the two exports just write a
      // file named from NomeDocumento.
      ImprimeOuVisualiza(relatorio, MostraPreview, {Impressora, CopiasDe(*this), MostraSetup});
      break;
    case TBxSATExtratoFiltro::fiPDF:
      report::savePdf(relatorio, ArquivoDeSaida(NomeDocumento));
      break;
    case TBxSATExtratoFiltro::fiHTML:
      report::saveHtml(relatorio, ArquivoDeSaida(NomeDocumento));
      break;
  }
}

}  // namespace bobinix
