#include "platform/SerialPort.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "base/Ansi.h"
#include "platform/Deadline.h"
#include "platform/PortNames.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Wine.h"

namespace bobinix {
namespace {

// scripts/test-windows.sh joins two COM ports of wine through a
// pseudo-terminal pair (wine's HKLM\Software\Wine\Ports): the program's port
// and the printer's end.
class ComPortPair : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("BX_WINE_COM_PROGRAM");
    const char* printer = std::getenv("BX_WINE_COM_PRINTER");
    if (program == nullptr || printer == nullptr)
      GTEST_SKIP() << "sem par de portas COM de teste (BX_WINE_COM_PROGRAM e BX_WINE_COM_PRINTER, "
                      "que scripts/test-windows.sh define)";
    program_ = program;
    printer_.open(platform::serialDeviceName(printer));
    printer_.configure({});
    printer_.purge();
  }

  // What the printer's end got, up to `size` bytes or 5 s of waiting.
  std::string printerReads(size_t size) {
    std::string bytes;
    const platform::Deadline deadline(5000);
    while (bytes.size() < size && !deadline.passed())
      bytes += printer_.readSome(size - bytes.size(), deadline.remainingMs());
    return bytes;
  }

  std::string program_;
  platform::SerialPort printer_;
};

TEST_F(ComPortPair, TheDeviceSendsEveryByteAndReadsTheAnswer) {
  TBxDevice device;
  device.SetPorta(program_);
  device.SendBytesCount = 100;
  device.Ativar();
  std::string bytes;
  for (int round = 0; round < 4; ++round)
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  device.EnviaString(bytes);
  EXPECT_EQ(printerReads(bytes.size()), bytes);

  // A status answer, as a printer sends it back.
  ASSERT_EQ(printer_.write(std::string("\x12\x00", 2), 1000), 2u);
  EXPECT_EQ(device.LeString(2000, 2), std::string("\x12\x00", 2));
  // Nothing more comes: the wait ends at its timeout.
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.LeString(200, 1); }),
            "Tempo esgotado aguardando resposta da porta " + program_);
  device.Desativar();
}

TEST(ComPort, APortTheSystemDoesNotHaveIsNotFound) {
  TBxDevice missing;
  missing.SetPorta("COM42");
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { missing.Ativar(); }),
            ansi("Porta COM42 não encontrada"));
}

TEST_F(ComPortPair, ModemLinesReachTheOtherEnd) {
  if (test::runningUnderWine())
    GTEST_SKIP() << "o wine liga as portas COM a pseudo-terminais, que não têm sinais de modem "
                    "(RTS, DTR) nem bits de paridade para a outra ponta ver";
  // On Windows with a null-modem pair: RTS and DTR raised on one end show
  // as CTS and DSR on the other.
  printer_.close();
  const std::string peer = platform::serialDeviceName(std::getenv("BX_WINE_COM_PRINTER"));
  const HANDLE other = CreateFileA(peer.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  for (const TBxHandShake handShake : {TBxHandShake::hsRTS_CTS, TBxHandShake::hsDTR_DSR}) {
    TBxDevice device;
    device.SetPorta(program_);
    device.SetHandShake(handShake);
    device.Ativar();
    DWORD lines = 0;
    GetCommModemStatus(other, &lines);
    EXPECT_TRUE(lines & (handShake == TBxHandShake::hsRTS_CTS ? MS_CTS_ON : MS_DSR_ON));
    device.Desativar();
  }
  CloseHandle(other);
}

}  // namespace
}  // namespace bobinix
