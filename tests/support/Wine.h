#pragma once

namespace bobinix::test {

// Wine stands in for Windows (its ntdll says so); false on Linux.
bool runningUnderWine();

}  // namespace bobinix::test
