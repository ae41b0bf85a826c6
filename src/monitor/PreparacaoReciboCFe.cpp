/*
 * Prepares CF-e receipt printing in two steps: design values and the driver link on the extrato
 * printer, then the job's own values on the driver. Call ConfiguraExtratoESCPOSDoMonitor first,
 * since it fills Site and PreparaReciboCFe empties it.
 */
#include "monitor/PreparacaoReciboCFe.h"

#include "monitor/MarcaImpressora.h"

namespace bobinix {

std::string SistemaProjeto() {
  return "Projeto Bobinix - " + std::string(kSiteProjeto);
}

void ConfiguraExtratoESCPOSDoMonitor(TBxSATExtratoESCPOS& extrato, TBxPosPrinter& driver) {
  extrato.SetPosPrinter(&driver);
  extrato.Sistema = SistemaProjeto();
  extrato.Site = std::string(kSiteProjeto);
  extrato.MargemInferior = 0.8;
  extrato.MargemSuperior = 0.8;
  extrato.MargemEsquerda = 0.6;
  extrato.MargemDireita = 0.51;
  // Assigning a fresh object drops decimal settings made earlier.
  extrato.CasasDecimais = TCasasDecimais();
}

void PreparaReciboCFe(TBxSAT& sat, TBxSATExtratoESCPOS& extrato, TBxPosPrinter& driver,
                      const PreparacaoReciboCFe& preparacao) {
  sat.SetExtrato(&extrato);
  // The device refuses a new port while it is open.
  driver.Desativar();
  driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc850;
  driver.SetPorta(preparacao.porta);
  driver.ConfigLogo.IgnorarLogo = preparacao.ignorarLogo;
  extrato.ImprimeQRCode = true;
  extrato.ImprimeEmUmaLinha = true;
  // Sistema still carries the web address, so this removes just the separate site text.
  extrato.Site.clear();
  AplicaMarcaImpressora(driver, preparacao.indiceMarca, RotaRecibo::CFe);
}

}  // namespace bobinix
