// What the monitor's CF-e sale job sets before printing on the receipt
// printer, and the window's design values of the extrato printer.

#include <gtest/gtest.h>

#include "monitor/PreparacaoReciboCFe.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

// The constructor applies the monitor's settings to each test's own objects. The driver is
// declared before the extrato that points to it, so it is destroyed after it.
class PreparacaoReciboCFeTest : public ::testing::Test {
 protected:
  PreparacaoReciboCFeTest() { ConfiguraExtratoESCPOSDoMonitor(extrato, driver); }

  TBxSAT sat;
  TBxPosPrinter driver;
  TBxSATExtratoESCPOS extrato;
};

TEST_F(PreparacaoReciboCFeTest, TheWindowsExtratoPrinter) {
  EXPECT_EQ(extrato.PosPrinter(), &driver);
  EXPECT_EQ(extrato.Sistema, "Projeto Bobinix - www.bobinix.com.br");
  EXPECT_EQ(extrato.Site, "www.bobinix.com.br");
  EXPECT_EQ(extrato.CasasDecimais.MaskqCom, ",0.00");
  EXPECT_EQ(extrato.CasasDecimais.MaskvUnCom, ",0.00");
}

TEST_F(PreparacaoReciboCFeTest, AFullSaleOnAnEpson) {
  test::MemoryPrinter memoria;  // an open port, which must be closed to change it
  // The code page and the two options start out different from the values expected below, so the
  // checks show that the job itself sets them.
  memoria.driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc437;
  memoria.driver.Ativar();
  extrato.SetPosPrinter(&memoria.driver);
  extrato.ImprimeQRCode = false;
  extrato.ImprimeEmUmaLinha = false;

  // Brand 0 sets the columns and spacing as well as the model, and the final true, a full sale,
  // makes the stored logo be skipped.
  PreparaReciboCFe(sat, extrato, memoria.driver, {"FILE:/tmp/cupom.prn", 0, true});
  const TBxPosPrinter& preparado = memoria.driver;
  EXPECT_EQ(sat.Extrato(), &extrato);
  EXPECT_FALSE(preparado.Ativo());
  EXPECT_EQ(preparado.Porta(), "FILE:/tmp/cupom.prn");
  EXPECT_EQ(preparado.PaginaDeCodigo, TBxPosPaginaCodigo::pc850);
  EXPECT_EQ(preparado.Modelo(), TBxPosPrinterModelo::ppEscPosEpson);
  EXPECT_EQ(preparado.ColunasFonteNormal, 42);
  EXPECT_EQ(preparado.LinhasEntreCupons, 6);
  EXPECT_EQ(preparado.EspacoEntreLinhas, 60);
  EXPECT_FALSE(preparado.ControlePorta);  // only the NFC-e route opens it per send
  EXPECT_TRUE(preparado.ConfigLogo.IgnorarLogo);
  EXPECT_TRUE(extrato.ImprimeQRCode);
  EXPECT_TRUE(extrato.ImprimeEmUmaLinha);
  // The closing line joins Sistema and Site. Sistema already ends with the address, so a Site left
  // in place would print it twice.
  EXPECT_EQ(extrato.Site, "");
  EXPECT_EQ(extrato.Sistema, "Projeto Bobinix - www.bobinix.com.br");
}

TEST_F(PreparacaoReciboCFeTest, TheSummaryPrintsTheStoredLogoAndBematechKeepsEarlierValues) {
  PreparaReciboCFe(sat, extrato, driver, {"FILE:/tmp/cupom.prn", 0, true});
  // Brand 1 changes the model but not the layout: 42 columns, 6 lines and a spacing of 60 remain
  // from the call before. The final false, a summary, brings the stored logo back.
  PreparaReciboCFe(sat, extrato, driver, {"FILE:/tmp/outro.prn", 1, false});
  EXPECT_FALSE(driver.ConfigLogo.IgnorarLogo);
  EXPECT_EQ(driver.Porta(), "FILE:/tmp/outro.prn");
  EXPECT_EQ(driver.Modelo(), TBxPosPrinterModelo::ppEscBematech);
  EXPECT_EQ(driver.ColunasFonteNormal, 42);
  EXPECT_EQ(driver.LinhasEntreCupons, 6);
  EXPECT_EQ(driver.EspacoEntreLinhas, 60);

  // Any other brand changes nothing.
  PreparaReciboCFe(sat, extrato, driver, {"FILE:/tmp/outro.prn", 7, false});
  EXPECT_EQ(driver.Modelo(), TBxPosPrinterModelo::ppEscBematech);
}

}  // namespace
}  // namespace bobinix
