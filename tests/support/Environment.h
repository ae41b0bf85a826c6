#pragma once

// Environment variables for the test and the programs it starts.

namespace bobinix::test {

void setEnvironment(const char* name, const char* value);
void unsetEnvironment(const char* name);

}  // namespace bobinix::test
