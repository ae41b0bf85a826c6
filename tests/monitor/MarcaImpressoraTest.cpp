/*
 * Applies printer brands by item number to a driver object and checks which settings change and
 * which survive from an earlier job.
 */
#include "monitor/MarcaImpressora.h"

#include <gtest/gtest.h>

namespace bobinix {
namespace {

TEST(MarcaImpressora, EpsonSetsItsColumnsSpacingAndOnNfcePortControl) {
  TBxPosPrinter cfe;
  AplicaMarcaImpressora(cfe, 0, RotaRecibo::CFe);
  EXPECT_EQ(cfe.Modelo(), TBxPosPrinterModelo::ppEscPosEpson);
  EXPECT_EQ(cfe.ColunasFonteNormal, 42);
  EXPECT_EQ(cfe.LinhasEntreCupons, 6);
  EXPECT_EQ(cfe.EspacoEntreLinhas, 60);
  EXPECT_FALSE(cfe.ControlePorta);

  // A fresh printer shows that port control comes from the NFCe route and not from a previous
  // call.
  TBxPosPrinter nfce;
  AplicaMarcaImpressora(nfce, 0, RotaRecibo::NFCe);
  EXPECT_TRUE(nfce.ControlePorta);
}

TEST(MarcaImpressora, BematechKeepsWhatAnEarlierEpsonJobSet) {
  TBxPosPrinter driver;
  AplicaMarcaImpressora(driver, 0, RotaRecibo::NFCe);
  // Item 1 changes the model but resets neither the columns nor the port control, even though this
  // job takes the CFe route.
  AplicaMarcaImpressora(driver, 1, RotaRecibo::CFe);
  EXPECT_EQ(driver.Modelo(), TBxPosPrinterModelo::ppEscBematech);
  EXPECT_EQ(driver.ColunasFonteNormal, 42);
  EXPECT_TRUE(driver.ControlePorta);

  AplicaMarcaImpressora(driver, 7, RotaRecibo::CFe);  // an unknown item changes nothing
  EXPECT_EQ(driver.Modelo(), TBxPosPrinterModelo::ppEscBematech);
}

}  // namespace
}  // namespace bobinix
