#pragma once

// The window's report printers, BxSATExtratoReport1 and BxNFeDANFCeReport1,
// with their design values; what the settings give them; and the steps of
// the fiscal jobs' page-printer routes, which the monitor's system printer
// and the command line take alike.

#include <string>

#include "monitor/Configuracao.h"
#include "monitor/ImpressoraSistema.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeDANFCeReport.h"
#include "sat/BxSAT.h"
#include "sat/SATExtratoReport.h"

namespace bobinix {

struct RelatoriosMonitor {
  RelatoriosMonitor();

  TBxSATExtratoReport BxSATExtratoReport1;
  TBxNFeDANFCeReport BxNFeDANFCeReport1;

  // Preview, printer dialog (CF-e only), logo and printer name from the
  // settings. `logo` is the settings' logo file as found, empty when there
  // is none; a picture that cannot be read raises its error after every
  // other setting is in place.
  void AplicarConfiguracao(const Configuracao& configuracao, const std::string& logo);

  // The CF-e job's page route: items on two lines, the job's geometry.
  void ImprimirExtratoCFe(TBxSAT& BxSAT1, TipoExtratoCFe tipo, const GeometriaRelatorio& geometria);
  void ImprimirExtratoCancelamento(TCFe& CFe, TCFeCanc& CFeCanc,
                                   const GeometriaRelatorio& geometria);
  // The NFC-e job's page route: the settings' logo in its 92 x 65 box; an
  // offline document without protocol twice, the consumer's copy first,
  // with the request's geometry.
  void ImprimirDANFe(TBxNFe& BxNFe1, const PedidoDANFe& pedido, const std::string& logo);
  void ImprimirDANFeCancelada(TBxNFe& BxNFe1);
};

}  // namespace bobinix
