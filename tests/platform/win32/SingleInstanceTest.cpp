#include "platform/SingleInstance.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/Executable.h"

namespace bobinix {
namespace {

using platform::SingleInstanceLock;

constexpr int kRefused = 3;
constexpr int kAcquired = 4;

// The named mutex of another process: this test program run again with
// only the case below, which answers by its exit status.
int acquireInAnotherProcess(const std::string& name) {
  SetEnvironmentVariableA("BX_MUTEX_NAME", name.c_str());
  const std::string command =
      "\"\"" + platform::executablePath() + "\" --gtest_filter=SingleInstanceChild.* >NUL 2>&1\"";
  const int status = std::system(command.c_str());
  SetEnvironmentVariableA("BX_MUTEX_NAME", nullptr);
  return status;
}

TEST(SingleInstanceChild, AnswersWhetherItGotTheLock) {
  const char* name = std::getenv("BX_MUTEX_NAME");
  if (name == nullptr) GTEST_SKIP() << "só como processo filho do teste abaixo";
  std::exit(SingleInstanceLock::acquire(name) ? kAcquired : kRefused);
}

TEST(SingleInstanceLock, ASecondInstanceIsRefusedWhileTheFirstRuns) {
  // A name of its own: a monitor running on the machine is not disturbed.
  const std::string name = "BobinixTeste" + std::to_string(GetCurrentProcessId());
  {
    const auto first = SingleInstanceLock::acquire(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SingleInstanceLock::acquire(name), nullptr);
    EXPECT_EQ(acquireInAnotherProcess(name), kRefused);
  }
  // Released with its holder, as when the program ends.
  EXPECT_EQ(acquireInAnotherProcess(name), kAcquired);
}

}  // namespace
}  // namespace bobinix
