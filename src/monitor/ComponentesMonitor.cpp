/*
 * Runs the set-up of both receipt layouts at construction, handing each the same BxPosPrinter1, so
 * the two routes share one driver.
 */
#include "monitor/ComponentesMonitor.h"

#include "monitor/PreparacaoReciboCFe.h"
#include "monitor/PreparacaoReciboNFCe.h"

namespace bobinix {

ComponentesMonitor::ComponentesMonitor() {
  ConfiguraExtratoESCPOSDoMonitor(BxSATExtratoESCPOS1, BxPosPrinter1);
  ConfiguraDANFeESCPOSDoMonitor(BxNFe2, BxNFeDANFeESCPOS1, BxPosPrinter1);
  BxNFe1.Configuracoes.Geral.VersaoQRCode = TpcnVersaoQrCode::veqr000;
}

}  // namespace bobinix
