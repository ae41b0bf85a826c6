#pragma once

// TBxNFeDANFCeReport: the NFC-e DANFE on a page printer (or its preview),
// or in a PDF file, laid out by its report form as one continuous page of
// receipt width.

#include <string>

#include "dfe/SaidaRelatorio.h"
#include "nfce/NFeDANFCEClass.h"
#include "report/Font.h"

namespace bobinix {

// The form's two reports: the sale DANFE and the cancellation DANFE.
enum class TRelatorioDANFCe { rlVenda, rlCancelamento };
// Where a run goes: the printer or its preview, or a PDF file in PathPDF.
enum class TFiltroSaida { fsImpressora, fsPDF };

class TBxNFeDANFCeReport : public TBxNFeDANFCEClass {
 public:
  int TamanhoLogoHeight = 50;
  int TamanhoLogoWidth = 77;
  report::Font FonteLinhaItem =
      report::Font::fromPoints(7, report::Font::Regular, "Lucida Console");
  // When set, each prepared DANFE goes here instead of to the printer or
  // the PDF file.
  DestinoRelatorio DestinoPreparado;

  // The sale DANFE with its items (unless ImprimeItens is off).
  void ImprimirDANFE(TNFe* nfe) override;
  // The cancellation DANFE, without items.
  void ImprimirCancelamentoNFCe(TNFe* nfe) override;
  void ImprimirDANFEResumido(TNFe* nfe) override;
  // Into PathPDF, the file named by the job's title; ArquivoPDF names it.
  void ImprimirDANFEPDF(TNFe* nfe) override;
  void ImprimirDANFEResumidoPDF(TNFe* nfe) override;
  void ImprimirEVENTO(TNFe* nfe) override;
  void ImprimirEVENTOPDF(TNFe* nfe) override;

  std::string ClassName() const override;

  // NomeDocumento, or the key's digits, "-cancelado" for the cancellation
  // and "-nfe.xml".
  std::string TituloTrabalho(const TNFe& nfe, TRelatorioDANFCe relatorio) const;

 private:
  void ImprimeRelatorio(TNFe* nfe, TRelatorioDANFCe relatorio, bool semItens, TFiltroSaida filtro);
  void SalvaPDF(const report::PreparedReport& preparado);
};

}  // namespace bobinix
