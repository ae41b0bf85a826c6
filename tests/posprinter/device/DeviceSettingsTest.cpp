/*
 * Checks the settings of a device: the text that describes them, the range checks, the handshake
 * and its flags, the document name, the port name and the timeout. Each test builds its own
 * devices and so starts from the defaults. Where a port has to open, a file in a temporary folder
 * stands in for the hardware.
 */
#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

TEST(TBxDevice, DeviceToStringWithTheDefaults) {
  TBxDevice device;
  // HANDSHAKE= stays in the text with an empty value when there is none, whereas the word HARDFLOW
  // is left out entirely.
  EXPECT_EQ(device.DeviceToString(),
            "BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=0 "
            "SENDBYTESINTERVAL=0");
  EXPECT_EQ(device.NomeDocumento(), "TBxDevice");
}

TEST(TBxDevice, DeviceToStringWithEverySetting) {
  TBxDevice device;
  device.SetBaud(115200);
  device.SetData(7);
  device.SetParity(TBxSerialParity::pMark);
  device.SetStop(TBxSerialStop::s1eMeio);
  // This also brings the word HARDFLOW into the text, without a call to SetHardFlow.
  device.SetHandShake(TBxHandShake::hsRTS_CTS);
  device.MaxBandwidth = 500;
  device.SendBytesCount = 64;
  device.SendBytesInterval = 10;
  EXPECT_EQ(device.DeviceToString(),
            "BAUD=115200 DATA=7 PARITY=M STOP=1,5 HANDSHAKE=RTS/CTS HARDFLOW MAXBANDWIDTH=500 "
            "SENDBYTESCOUNT=64 SENDBYTESINTERVAL=10");
}

TEST(TBxDevice, BaudAndDataRefuseValuesOutOfRangeAndKeepTheOldOne) {
  TBxDevice device;
  const std::string baudMessage =
      "Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: "
      "9600";
  // 49 and 4000001 lie one step outside the range; the calls below show that both limits, 50 and
  // 4000000, are accepted.
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.SetBaud(49); }), baudMessage);
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.SetBaud(4000001); }), baudMessage);
  device.SetBaud(50);
  device.SetBaud(4000000);
  EXPECT_EQ(device.Baud(), 4000000);

  const std::string dataMessage =
      "Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8";
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.SetData(4); }), dataMessage);
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.SetData(9); }), dataMessage);
  // 8 is the default and has survived both refused calls.
  EXPECT_EQ(device.Data(), 8);
}

// The flags mirror the handshake: SoftFlow is true for hsXON_XOFF and HardFlow for hsRTS_CTS, so
// the two are never on together here. Setting one replaces the other, and hsDTR_DSR leaves both
// off.
TEST(TBxDevice, HandShakeAndTheTwoFlowFlagsFollowEachOther) {
  TBxDevice device;
  device.SetHandShake(TBxHandShake::hsXON_XOFF);
  EXPECT_TRUE(device.SoftFlow());
  EXPECT_FALSE(device.HardFlow());

  device.SetHardFlow(true);
  EXPECT_EQ(device.HandShake(), TBxHandShake::hsRTS_CTS);
  EXPECT_FALSE(device.SoftFlow());

  device.SetSoftFlow(false);  // not the current handshake: nothing changes
  EXPECT_EQ(device.HandShake(), TBxHandShake::hsRTS_CTS);

  // Clearing the flag that matches the current handshake falls back to hsNenhum, unlike the call
  // above.
  device.SetHardFlow(false);
  EXPECT_EQ(device.HandShake(), TBxHandShake::hsNenhum);
  EXPECT_FALSE(device.HardFlow());

  device.SetHandShake(TBxHandShake::hsDTR_DSR);
  EXPECT_FALSE(device.HardFlow());
  EXPECT_FALSE(device.SoftFlow());
}

TEST(TBxDevice, NomeDocumentoIsStoredTrimmed) {
  TBxDevice device;
  device.SetNomeDocumento("  Cupom 12  ");
  EXPECT_EQ(device.NomeDocumento(), "Cupom 12");
}

TEST(TBxDevice, AtivarWithoutAUsablePortFailsAndStaysClosed) {
  // An empty name and a name that leads to no port raise the same error.
  for (const char* porta : {"", "BOBINIX_NAO_EXISTE"}) {
    TBxDevice device;
    device.SetPorta(porta);
    EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.Ativar(); }),
              ansi("Porta não definida"))
        << porta;
    EXPECT_FALSE(device.Ativo());
  }
}

TEST(TBxDevice, PortaCannotChangeWhileActive) {
  const test::TempDir dir;
  TBxDevice device;
  // A plain path without the "FILE:" prefix is accepted as a port too.
  device.SetPorta((dir / "a.txt").string());
  device.Ativar();
  EXPECT_EQ(
      test::errorMessage<EBxDeviceException>([&] { device.SetPorta((dir / "b.txt").string()); }),
      ansi("Não é possível mudar a Porta com o Dispositivo Ativo"));
  device.SetPorta((dir / "a.txt").string());  // the same name is no change
  device.Desativar();
  device.SetPorta((dir / "b.txt").string());
  EXPECT_EQ(device.Porta(), (dir / "b.txt").string());
}

// TimeOut holds whole seconds for TCP and COM ports and milliseconds for the file port. 2500 gives
// 2 on TCP and 4200 gives 4 on COM1, the fraction being cut; 500 gives 0 on TCP but 1 on COM1,
// which does not go below one second. Reading back returns the exact milliseconds in each case, so
// the value cannot be rebuilt from TimeOut alone.
TEST(TBxDevice, TimeOutInMillisecondsDependsOnThePortKind) {
  struct Case {
    const char* porta;
    int ms;
    int timeOut;
    int readBack;
  };
  const Case cases[] = {
      {"TCP:127.0.0.1", 500, 0, 500}, {"TCP:127.0.0.1", 2500, 2, 2500},   {"COM1", 500, 1, 500},
      {"COM1", 4200, 4, 4200},        {"FILE:/tmp/x.prn", 500, 500, 500},
  };
  for (const Case& c : cases) {
    TBxDevice device;
    device.SetPorta(c.porta);
    device.SetTimeOutMilissegundos(c.ms);
    EXPECT_EQ(device.TimeOut, c.timeOut) << c.porta << " " << c.ms;
    EXPECT_EQ(device.TimeOutMilissegundos(), c.readBack) << c.porta << " " << c.ms;
  }
}

}  // namespace
}  // namespace bobinix
