/*
 * Changes variables of the running process itself, which children started afterwards normally
 * inherit.
 */
#include "support/Environment.h"

#include <cstdlib>

namespace bobinix::test {

#ifdef _WIN32

void setEnvironment(const char* name, const char* value) {
  _putenv_s(name, value);
}

void unsetEnvironment(const char* name) {
  _putenv_s(name, "");  // an empty value removes it
}

#else

// The final 1 replaces a value that is already set.
void setEnvironment(const char* name, const char* value) {
  ::setenv(name, value, 1);
}

void unsetEnvironment(const char* name) {
  ::unsetenv(name);
}

#endif

}  // namespace bobinix::test
