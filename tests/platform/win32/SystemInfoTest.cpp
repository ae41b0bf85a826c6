#include "platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/BematechLibrary.h"
#include "platform/Executable.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

TEST(SystemInfo, TheComputersNetworkName) {
  const platform::ComputerName name = platform::computerName();
  EXPECT_EQ(name.error, 0);
  // Windows (and wine) give programs the same name in COMPUTERNAME.
  ASSERT_NE(std::getenv("COMPUTERNAME"), nullptr);
  EXPECT_EQ(name.name, std::getenv("COMPUTERNAME"));
}

TEST(SystemInfo, VersionAndMemoryOfTheMachine) {
  const auto version = platform::windowsVersion();
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->family, platform::WindowsFamily::NT);
  EXPECT_GE(version->major, 6u) << "Windows 7 or later";

  const auto memory = platform::memoryFigures();
  ASSERT_TRUE(memory.has_value());
  EXPECT_GT(memory->totalPhysical, 0u);
  EXPECT_LE(memory->availablePhysical, memory->totalPhysical);
  EXPECT_GE(memory->totalPageFile, memory->availablePageFile);
  EXPECT_GT(memory->totalVirtual, 0u);
  EXPECT_LE(memory->loadPercent, 100u);
}

TEST(Executable, PathAndFileVersionResource) {
  const std::string self = platform::executablePath();
  EXPECT_TRUE(self.ends_with("platform_tests.exe")) << self;
  EXPECT_TRUE(std::filesystem::exists(nativePath(self))) << self;
  // bobinix-cli carries the project's version; the test program has none.
  const std::string cli = std::filesystem::absolute(BX_CLI_PATH).make_preferred().string();
  EXPECT_EQ(platform::fileVersion(cli), BX_PROJECT_VERSION);
  EXPECT_EQ(platform::fileVersion(self), std::nullopt);
}

// The stand-in MP2032.DLL built beside this program notes its calls in the
// file BX_MP2032_LOG names.
TEST(BematechLibrary, IsLoadedAtRunTimeAndCalledWithThePort) {
  const test::TempDir folder;
  const std::filesystem::path log = folder / "mp2032.log";
  _putenv_s("BX_MP2032_LOG", log.string().c_str());
  platform::bematechOpenAndClosePort("COM3");
  platform::bematechOpenAndClosePort("LPT1");
  EXPECT_EQ(readFile(log.string()),
            "IniciaPorta(COM3)\nFechaPorta\nIniciaPorta(LPT1)\nFechaPorta\n");
}

}  // namespace
}  // namespace bobinix
