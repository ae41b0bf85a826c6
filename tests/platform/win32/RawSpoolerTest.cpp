#include "platform/RawSpooler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/TcpListener.h"
#include "posprinter/device/Device.h"

namespace bobinix {
namespace {

// scripts/test-windows.sh makes a CUPS raw queue sending to a port on
// 127.0.0.1 and makes it wine's default printer; wine's spooler prints
// through CUPS. Here the test plays the printer on that port.
class RawSpooler : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* queue = std::getenv("BX_WINE_RAW_QUEUE");
    const char* port = std::getenv("BX_WINE_RAW_PORT");
    if (queue == nullptr || port == nullptr)
      GTEST_SKIP() << "sem fila de impressão de teste (BX_WINE_RAW_QUEUE e BX_WINE_RAW_PORT, "
                      "que scripts/test-windows.sh define)";
    queue_ = queue;
    printer_.listen("127.0.0.1", port);
  }

  // Everything one job brought, once the spooler has closed the connection.
  std::string receivedJob() {
    const auto connection = printer_.accept(30000);
    if (!connection) return "(nenhuma conexão)";
    std::string bytes;
    while (const auto read = connection->read(10000)) {
      if (read->empty()) break;  // quiet for too long
      bytes += *read;
    }
    return bytes;
  }

  std::string queue_;
  platform::TcpListener printer_;
};

// Every byte value, line ends of both kinds among them.
std::string everyByte() {
  std::string bytes = "\x1B@linha\r\noutra\n";
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  return bytes;
}

TEST_F(RawSpooler, TheQueueIsInstalledAndTheDefault) {
  const platform::SpoolerPrinters printers = platform::spoolerPrinters();
  const auto found = std::find(printers.names.begin(), printers.names.end(), queue_);
  ASSERT_NE(found, printers.names.end());
  EXPECT_EQ(printers.defaultIndex, found - printers.names.begin());
}

TEST_F(RawSpooler, ARawJobArrivesUnchanged) {
  ASSERT_EQ(platform::printRaw(queue_, "Bobinix", everyByte()), platform::RawJobResult::sent);
  EXPECT_EQ(receivedJob(), everyByte());
}

TEST_F(RawSpooler, TheDevicePrintsOnTheNamedAndTheDefaultPrinter) {
  for (const std::string& port : {"RAW:" + queue_, std::string("*")}) {
    SCOPED_TRACE(port);
    TBxDevice device;
    device.SetPorta(port);
    device.Ativar();
    device.EnviaString("\x1B@cupom\n");
    EXPECT_EQ(receivedJob(), "\x1B@cupom\n");
  }
}

TEST(RawSpoolerMissing, APrinterNotInstalledIsToldApart) {
  EXPECT_EQ(platform::printRaw("Bobinix Nao Existe", "Bobinix", "x"),
            platform::RawJobResult::printerNotFound);
}

}  // namespace
}  // namespace bobinix
