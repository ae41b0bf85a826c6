#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "SystemCallFaults.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Files.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using test::Call;
using test::Fault;

// LPT1 is the system's /dev/lp0, played here by a file that already exists
// (a device is never created).
class ParallelPortTest : public ::testing::Test {
 protected:
  ParallelPortTest() {
    std::ofstream(printer) << "";
    faults.redirect("/dev/lp0", printer.string());
    device.SetPorta("lpt1");
  }

  test::TempDir dir;
  const std::filesystem::path printer = dir / "lp0";
  test::SystemCallFaults faults;
  TBxDevice device;
};

TEST_F(ParallelPortTest, WritesGoToTheDeviceInChunksAndAreNeverEmptied) {
  device.SendBytesCount = 4;
  device.Ativar();
  device.EnviaString("ABCDEFGHIJ");
  EXPECT_EQ(faults.count(Call::write), 3);
  // Opening it again proves it takes writes and leaves it as it was.
  device.Desativar();
  device.Ativar();
  EXPECT_EQ(readFile(printer.string()), "ABCDEFGHIJ");
}

TEST_F(ParallelPortTest, APortThatCannotBeOpenedOrWrittenIsNamed) {
  faults.plan(Call::open, {Fault::failing(EBUSY)});
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.Ativar(); }),
            ansi("Porta LPT1 não acessível"));

  device.Ativar();
  faults.plan(Call::write, {Fault::partial(2), Fault::failing(EIO)});
  EXPECT_EQ(test::errorMessage<EFileError>([&] { device.EnviaString("ABCD"); }),
            ansi("Não é possível gravar o arquivo \"/dev/lp0\". Erro de entrada e saída no "
                 "dispositivo."));
}

}  // namespace
}  // namespace bobinix
