/*
 * Runs one receipt twice through MemoryPrinter, first captured as tagged text and then as
 * translated bytes, and checks that the driver's code page is unchanged afterwards.
 */
#include "support/MemoryPrinter.h"

#include <gtest/gtest.h>

#include "base/Ansi.h"

namespace bobinix::test {
namespace {

TEST(MemoryPrinter, CapturesTagTextAndBytesOfTheSameReceipt) {
  MemoryPrinter impressora;
  impressora.driver.PaginaDeCodigo = TBxPosPaginaCodigo::pc850;
  const auto recibo = [&] {
    impressora.driver.Ativar();
    impressora.driver.Buffer().Add(ansi("<n>Ação</n>"));
    impressora.driver.Imprimir();
  };
  EXPECT_EQ(impressora.capturarTextoTags(recibo), ansi("<n>Ação</n>\n"));
  // Translated: bold on and off around the text in code page 850.
  const std::string bytes = impressora.capturarBytes(recibo);
  // In code page 850, 87 hex is ç and C6 hex is ã.
  EXPECT_NE(bytes.find("A\x87\xC6o"), std::string::npos);
  EXPECT_EQ(bytes.find("<n>"), std::string::npos);
  EXPECT_EQ(impressora.driver.PaginaDeCodigo, TBxPosPaginaCodigo::pc850);
}

}  // namespace
}  // namespace bobinix::test
