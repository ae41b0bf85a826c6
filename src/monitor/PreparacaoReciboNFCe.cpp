/*
 * Prepares NFC-e receipt printing by linking component, DANFE printer and driver, then applying
 * the job's port, brand and CSC. ConfiguraDANFeESCPOSDoMonitor goes first, because it fills the
 * Site that PreparaReciboNFCe empties.
 */
#include "monitor/PreparacaoReciboNFCe.h"

#include "monitor/MarcaImpressora.h"
#include "monitor/PreparacaoReciboCFe.h"

namespace bobinix {

void ConfiguraDANFeESCPOSDoMonitor(TBxNFe& componente, TBxNFeDANFeESCPOS& danfe,
                                   TBxPosPrinter& driver) {
  // This also sets the printer's link back to the component, so no second call is needed.
  componente.SetDANFE(&danfe);
  componente.Configuracoes.Geral.VersaoQRCode = TpcnVersaoQrCode::veqr000;
  danfe.SetPosPrinter(&driver);
  danfe.TipoDANFE = TpcnTipoImpressao::tiSemGeracao;
  danfe.Sistema = SistemaProjeto();
  danfe.Site = std::string(kSiteProjeto);
}

void PreparaReciboNFCe(TBxNFe& componente, TBxNFeDANFeESCPOS& danfe, TBxPosPrinter& driver,
                       const PreparacaoReciboNFCe& preparacao) {
  // The device refuses a new port while it is open.
  driver.Desativar();
  driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc850;
  driver.SetPorta(preparacao.porta);
  driver.ConfigLogo.IgnorarLogo = true;
  danfe.ImprimeEmUmaLinha = true;
  danfe.Site.clear();
  danfe.ImprimeDescAcrescItem = true;
  AplicaMarcaImpressora(driver, preparacao.indiceMarca, RotaRecibo::NFCe);
  // The setter normalises the id, so "1" is stored as "000001". An empty CSC replaces an earlier
  // one, and MontaURLQRCode then falls back to its substitute.
  componente.Configuracoes.Geral.SetIdCSC(preparacao.idCSC);
  componente.Configuracoes.Geral.SetCSC(preparacao.csc);
}

}  // namespace bobinix
