// What the monitor's NFC-e jobs set on the receipt-printer route, and the
// design values of its components.

#include <gtest/gtest.h>

#include "monitor/PreparacaoReciboNFCe.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

TEST(PreparacaoReciboNFCe, SetsWhatTheJobsSetOnAClosedPort) {
  // Declared first and so destroyed last, which keeps the folder object alive as long as the
  // driver whose port lies in it.
  test::TempDir pasta;
  TBxNFe componente;
  TBxNFeDANFeESCPOS danfe;
  TBxPosPrinter driver;
  ConfiguraDANFeESCPOSDoMonitor(componente, danfe, driver);
  EXPECT_EQ(componente.DANFE(), &danfe);
  EXPECT_EQ(danfe.PosPrinter(), &driver);
  EXPECT_EQ(danfe.TipoDANFE, TpcnTipoImpressao::tiSemGeracao);
  EXPECT_EQ(danfe.Sistema, "Projeto Bobinix - www.bobinix.com.br");
  EXPECT_EQ(componente.Configuracoes.Geral.VersaoQRCode, TpcnVersaoQrCode::veqr000);

  // An earlier job left the driver open on another port, with another page.
  driver.SetPorta("FILE:" + (pasta / "cfe.prn").string());
  // Opened for real, because a driver that had never been active would pass the closed-port check
  // below whatever the preparation did.
  driver.Ativar();
  driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc437;
  // Both item settings start as false, so the true expected of them at the end can come only from
  // PreparaReciboNFCe.
  danfe.ImprimeEmUmaLinha = false;
  danfe.ImprimeDescAcrescItem = false;

  PreparacaoReciboNFCe preparacao;
  preparacao.porta = "FILE:" + (pasta / "nfce.prn").string();
  // The number is stored filled with zeros to six digits, so 7 becomes 000007, and the CSC loses
  // its outer blanks, so it becomes SEGREDO.
  preparacao.idCSC = "7";
  preparacao.csc = " SEGREDO ";
  PreparaReciboNFCe(componente, danfe, driver, preparacao);

  EXPECT_FALSE(driver.Ativo());
  EXPECT_EQ(driver.Porta(), preparacao.porta);
  EXPECT_EQ(driver.PaginaDeCodigo, TBxPosPaginaCodigo::pc850);
  EXPECT_TRUE(driver.ConfigLogo.IgnorarLogo);
  EXPECT_EQ(driver.Modelo(), TBxPosPrinterModelo::ppEscPosEpson);
  EXPECT_EQ(driver.ColunasFonteNormal, 42);
  EXPECT_EQ(driver.LinhasEntreCupons, 6);
  EXPECT_EQ(driver.EspacoEntreLinhas, 60);
  EXPECT_TRUE(driver.ControlePorta);
  EXPECT_TRUE(danfe.ImprimeEmUmaLinha);
  EXPECT_TRUE(danfe.ImprimeDescAcrescItem);
  EXPECT_EQ(danfe.Site, "");
  EXPECT_EQ(componente.Configuracoes.Geral.IdCSC(), "000007");
  EXPECT_EQ(componente.Configuracoes.Geral.CSC(), "SEGREDO");
}

}  // namespace
}  // namespace bobinix
