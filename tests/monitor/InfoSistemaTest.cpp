/*
 * Checks the system information functions partly against fixed tables and partly against the
 * machine that runs the tests. Where the real values can't be known beforehand, only relations
 * between them are tested.
 */
#include "monitor/InfoSistema.h"

#include <gtest/gtest.h>

#include "platform/SystemInfo.h"

namespace bobinix {
namespace {

TEST(InfoSistema, VersaoExeIsTheProjectVersion) {
  EXPECT_EQ(VersaoExe(), BX_PROJECT_VERSION);
}

TEST(InfoSistema, WindowsVersionCodes) {
  using platform::WindowsFamily;
  struct Case {
    WindowsFamily family;
    uint32_t major;
    uint32_t minor;
    std::string servicePack;
    int code;
  };
  // The codes do not follow the version order: 5.2 gives 9 and 6.3 gives 8. For 4.10 the service
  // pack must be " A" with its leading blank to give 3. Versions outside the table's known ones,
  // such as 10.0, give 0.
  const Case cases[] = {
      {WindowsFamily::Win9x, 4, 0, "", 1},   {WindowsFamily::Win9x, 4, 10, "", 2},
      {WindowsFamily::Win9x, 4, 10, "A", 2}, {WindowsFamily::Win9x, 4, 10, " A", 3},
      {WindowsFamily::Win9x, 4, 90, "", 5},  {WindowsFamily::Win9x, 4, 3, "", 0},
      {WindowsFamily::NT, 3, 51, "", 4},     {WindowsFamily::NT, 4, 0, "", 4},
      {WindowsFamily::NT, 5, 0, "", 6},      {WindowsFamily::NT, 5, 1, "", 7},
      {WindowsFamily::NT, 5, 2, "", 9},      {WindowsFamily::NT, 6, 3, "", 8},
      {WindowsFamily::NT, 7, 0, "", 10},     {WindowsFamily::NT, 10, 0, "", 0},
      {WindowsFamily::Other, 5, 1, "", 0},
  };
  for (const Case& c : cases) {
    // The version is passed in, so the table runs on any platform; VersaoWindows asks the system
    // itself.
    EXPECT_EQ(windowsVersionCode({c.family, c.major, c.minor, c.servicePack}), c.code)
        << c.major << "." << c.minor << " '" << c.servicePack << "'";
  }
#ifndef _WIN32
  EXPECT_EQ(VersaoWindows(), 0);
#endif
}

TEST(InfoSistema, StatusMemoriaReportsThisMachine) {
  TMemoryStatusEx status;
  StatusMemoria(status);
  EXPECT_EQ(status.dwLength, 64u);
  EXPECT_GT(status.ullTotalPhys, 0u);
  EXPECT_LT(status.ullAvailPhys, status.ullTotalPhys);
  EXPECT_LE(status.dwMemoryLoad, 100u);
  // The page file total has to include physical memory, or a machine with little swap would fail
  // here.
  EXPECT_GE(status.ullTotalPageFile, status.ullTotalPhys);
  EXPECT_EQ(MemoriaTotal(), status.ullTotalPhys);
}

TEST(InfoSistema, ComputerNameIsKnown) {
  const platform::ComputerName computer = platform::computerName();
  EXPECT_EQ(computer.error, 0);
  EXPECT_FALSE(computer.name.empty());
}

}  // namespace
}  // namespace bobinix
