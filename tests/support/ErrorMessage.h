#pragma once

#include <exception>
#include <string>

namespace bobinix::test {

// The message of the Error the action raises, or "(nenhum erro)". An error of
// another class escapes and fails the test.
template <class Error = std::exception, class Action>
std::string errorMessage(Action&& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "(nenhum erro)";
}

}  // namespace bobinix::test
