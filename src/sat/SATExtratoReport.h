#pragma once

// TBxSATExtratoReport: the CF-e extrato on a page printer (in practice a
// receipt printer behind the print system), in a preview window, or in a
// PDF or HTML file, laid out by its report form.

#include "dfe/SaidaRelatorio.h"
#include "sat/SATExtratoReportClass.h"

namespace bobinix {

class TBxSATExtratoReport : public TBxSATExtratoReportClass {
 public:
  // When set, each prepared extrato goes here instead of to Filtro's output.
  DestinoRelatorio DestinoPreparado;

  // Each takes its documents as the base does, then prints: the printer or
  // its preview (Filtro fiNenhum), or the file NomeDocumento (fiPDF, fiHTML).
  void ImprimeExtratoVenda(TCFe* cfe) override;
  void ImprimeExtratoResumo(TCFe* cfe) override;
  void ImprimeExtratoCanc(TCFe* cfe, TCFeCanc* cfeCanc) override;

 private:
  void imprime();
  void entrega(const report::PreparedReport& relatorio) const;
};

}  // namespace bobinix
