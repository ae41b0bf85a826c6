#pragma once

// Roll-backs tied to a scope: a setting changed for one call comes back
// however the call ends; a half-built result is dropped when the call fails.

#include <exception>
#include <utility>

namespace bobinix {

template <class Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

// Runs the action only when the scope is left by an exception.
template <class Action>
class ScopeFail {
 public:
  explicit ScopeFail(Action action) : action_(std::move(action)) {}
  ~ScopeFail() {
    if (std::uncaught_exceptions() > exceptionsAtStart_) action_();
  }
  ScopeFail(const ScopeFail&) = delete;
  ScopeFail& operator=(const ScopeFail&) = delete;

 private:
  Action action_;
  int exceptionsAtStart_ = std::uncaught_exceptions();
};

// Sets variable to value for the life of the guard, then gives it back its
// old value.
template <class T, class U>
auto temporarily(T& variable, U&& value) {
  T old = std::exchange(variable, std::forward<U>(value));
  return ScopeExit([&variable, old = std::move(old)]() mutable { variable = std::move(old); });
}

}  // namespace bobinix
