/*
 * Lets a device write its log into a temporary folder and compares the messages, freed of their
 * time stamps, with the full expected list. The device lives in an inner block because its
 * destructor writes the last message, "Destroy", so the log is read only after that block ends. A
 * change in wording, order or number of messages fails these tests.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DeviceLog.h"
#include "base/Ansi.h"
#include "posprinter/device/Device.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using Messages = std::vector<std::string>;

TEST(DeviceLog, AFilePortSessionLineByLine) {
  const test::TempDir dir;
  const std::string file = (dir / "cupom.prn").string();
  {
    // The temporary stream closes at the end of this statement, before the device touches the
    // file. The file has to exist for the log to show its deletion.
    std::ofstream(file) << "antigo";
    TBxDevice device;
    device.ArqLOG = (dir / "device.log").string();
    device.SetPorta("FILE:" + file);
    device.Ativar();
    // Control bytes are logged by name and 0xC7 as its decimal value, [199], so the line feed sent
    // does not split the log line.
    device.EnviaString("A\x1B@\xC7\n");
    device.LeString(100, 2, "\x03");
    device.Desativar();
  }
  const Messages expected = {
      "SetPorta(FILE:" + file + ")",
      "DeduzirTipoPorta(FILE:" + file + ")",
      "  dtFile",
      "Ativar - Porta:FILE:" + file,
      "GetPrinterFileName: " + file,
      "  NomeArq: " + file,
      "  DeleteFile(" + file + ")",
      "EnviaString()",
      "EnviaStringArquivo()",
      "GetPrinterFileName: " + file,
      "EnviaString(A[ESC]@[199][LF])",
      "EnviaStringArquivo(A[ESC]@[199][LF])",
      "GetPrinterFileName: " + file,
      "LeString(100, 2, [ETX])",
      "  ",
      "Desativar",
      "Destroy",
  };
  EXPECT_EQ(test::deviceLogMessages(dir / "device.log"), expected);
}

TEST(DeviceLog, ErrorsAreLoggedWithTheirKindBeforeTheyAreRaised) {
  const test::TempDir dir;
  {
    TBxDevice device;
    device.ArqLOG = (dir / "device.log").string();
    // No port was set, so the first message ends right after "Porta:".
    EXPECT_ANY_THROW(device.Ativar());
    EXPECT_ANY_THROW(device.SetData(9));
  }
  const Messages expected = {
      "Ativar - Porta:",
      ansi("EBxDeviceException: Porta não definida"),
      "SetData(9)",
      "EBxDeviceException: Valor deve estar na faixa de 5 a 8.",
      "Normalmente os equipamentos Seriais utilizam: 7 ou 8",
      "Destroy",
  };
  auto messages = test::deviceLogMessages(dir / "device.log");
  // The message's own line feed splits that log line in two.
  ASSERT_EQ(messages.size(), expected.size());
  // The second half of the split line carries no stamp and comes back marked "NO TIME: ". The size
  // assertion above stops the test before this index could be out of range.
  messages[4] = messages[4].substr(std::string("NO TIME: ").size());
  EXPECT_EQ(messages, expected);
}

TEST(DeviceLog, SettingsAndTimeOutMessages) {
  const test::TempDir dir;
  {
    TBxDevice device;
    device.ArqLOG = (dir / "device.log").string();
    device.SetBaud(19200);
    device.SetParity(TBxSerialParity::pEven);
    device.SetStop(TBxSerialStop::s2);
    // This one call logs two lines, because the flag is set through SetHandShake.
    device.SetHardFlow(true);
    device.SetTimeOutMilissegundos(1500);
    // Called for its log line alone. DATA=8 in it is the default, as SetData is not called here.
    device.DeviceToString();
  }
  const Messages expected = {
      "SetBaud(19200)",
      "SetParity(pEven)",
      "SetStop(s2)",
      "SetHardFlow(True)",
      "SetHandShake(hsRTS_CTS)",
      "SetTimeOutMilissegundos(1500)",
      "DeviceToString: BAUD=19200 DATA=8 PARITY=E STOP=2 HANDSHAKE=RTS/CTS HARDFLOW "
      "MAXBANDWIDTH=0 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0",
      "Destroy",
  };
  EXPECT_EQ(test::deviceLogMessages(dir / "device.log"), expected);
}

}  // namespace
}  // namespace bobinix
