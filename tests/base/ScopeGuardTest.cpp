#include "base/ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace bobinix {
namespace {

TEST(ScopeGuard, TemporaryValueComesBackOnReturnAndOnFailure) {
  std::string setting = "antes";
  {
    auto guard = temporarily(setting, "durante");
    EXPECT_EQ(setting, "durante");
  }
  EXPECT_EQ(setting, "antes");

  EXPECT_THROW(
      {
        auto guard = temporarily(setting, "durante");
        throw std::runtime_error("falha");
      },
      std::runtime_error);
  EXPECT_EQ(setting, "antes");
}

TEST(ScopeGuard, FailureActionRunsOnlyWhenTheScopeThrows) {
  int rollbacks = 0;
  {
    ScopeFail guard([&] { ++rollbacks; });
  }
  EXPECT_EQ(rollbacks, 0);

  EXPECT_THROW(
      {
        ScopeFail guard([&] { ++rollbacks; });
        throw std::runtime_error("falha");
      },
      std::runtime_error);
  EXPECT_EQ(rollbacks, 1);
}

TEST(ScopeGuard, FailureActionIgnoresAnExceptionAlreadyInFlight) {
  // A guard made while another exception unwinds (in a destructor) sees the
  // count at its start and does not fire for that older exception.
  int rollbacks = 0;
  struct Unwinder {
    int& rollbacks;
    ~Unwinder() {
      ScopeFail guard([this] { ++rollbacks; });
    }
  };
  EXPECT_THROW(
      {
        Unwinder unwinder{rollbacks};
        throw std::runtime_error("falha");
      },
      std::runtime_error);
  EXPECT_EQ(rollbacks, 0);
}

}  // namespace
}  // namespace bobinix
