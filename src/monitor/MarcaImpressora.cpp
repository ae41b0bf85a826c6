/*
 * Translates the brand index into driver settings; the route matters just for Epson's port
 * control.
 */
#include "monitor/MarcaImpressora.h"

namespace bobinix {

void AplicaMarcaImpressora(TBxPosPrinter& driver, int indiceMarca, RotaRecibo rota) {
  switch (indiceMarca) {
    case 0:
      driver.SetModelo(TBxPosPrinterModelo::ppEscPosEpson);
      driver.ColunasFonteNormal = 42;
      driver.LinhasEntreCupons = 6;
      driver.EspacoEntreLinhas = 60;
      // The CF-e route leaves this flag as it was; it does not clear it.
      if (rota == RotaRecibo::NFCe) driver.ControlePorta = true;
      break;
    case 1:
      driver.SetModelo(TBxPosPrinterModelo::ppEscBematech);
      break;
    default:
      break;
  }
}

}  // namespace bobinix
