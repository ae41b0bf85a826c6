/*
 * Runs devices whose port name, such as "USB" or "DLL", is served by callbacks instead of a system
 * port. The hooks are set before Ativar, which fails when there are none. The tests record what
 * each hook receives and feed answers to the reading hook piece by piece.
 */
#include <gtest/gtest.h>

#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

TEST(HookPort, OperationsGoToTheHooks) {
  // Declared before the device, so the references the hooks capture stay valid for its whole life.
  std::vector<std::string> calls;
  TBxDevice device;
  device.HookAtivar = [&](const std::string& porta, const std::string& parametros) {
    calls.push_back("ativar " + porta + " " + parametros);
  };
  device.HookDesativar = [&](const std::string& porta) { calls.push_back("desativar " + porta); };
  device.HookEnviaString = [&](const std::string& dados) { calls.push_back("envia " + dados); };
  device.SetPorta("USB:BEMATECH");

  device.Ativar();
  device.EnviaString("\x1B@");
  device.Desativar();
  // The opening hook receives the full port name and the same settings text that DeviceToString
  // returns.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "ativar USB:BEMATECH BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= "
                       "MAXBANDWIDTH=0 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0",
                       "envia \x1B@", "desativar USB:BEMATECH"}));
}

TEST(HookPort, ReadsAreCollectedUntilTheCountOrTheTerminator) {
  std::vector<std::string> pieces;
  std::vector<int> asked;
  TBxDevice device;
  device.HookLeString = [&](int numBytes, int) {
    asked.push_back(numBytes);
    // With no pieces left the hook answers an empty string, which stands for nothing received yet.
    std::string piece = pieces.empty() ? "" : pieces.front();
    if (!pieces.empty()) pieces.erase(pieces.begin());
    return piece;
  };
  device.SetPorta("DLL");
  device.Ativar();

  pieces = {"ab", "cd", "ef"};
  EXPECT_EQ(device.LeString(1000, 4), "abcd");
  // The second request asks for 4 again, not for the 2 still missing; "ef" is never fetched.
  EXPECT_EQ(asked, (std::vector<int>{4, 4}));

  pieces = {"Modelo", "X\x03", "ignorado"};
  // The terminator ends the reading and is cut from the result.
  EXPECT_EQ(device.LeString(1000, 0, "\x03"), "ModeloX");

  pieces = {"x"};
  asked.clear();
  EXPECT_EQ(device.LeString(1000), "x");  // no count: one answer is enough
  EXPECT_EQ(asked, (std::vector<int>{1}));

  // The hook answers nothing: the reading ends with the timeout.
  pieces.clear();
  // After 50 ms this returns an empty text and raises nothing.
  EXPECT_EQ(device.LeString(50, 3), "");
}

TEST(HookPort, WithoutAnyHookThereIsNoLibraryToUse) {
  TBxDevice device;
  device.SetPorta("USB");
  EXPECT_EQ(test::errorMessage<EPosPrinterException>([&] { device.Ativar(); }),
            "Nenhuma biblioteca de modo USB encontrada");
  EXPECT_FALSE(device.Ativo());
}

}  // namespace
}  // namespace bobinix
