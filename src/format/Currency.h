#pragma once

// Money, quantities and rates: the value times 10000 in a 64-bit integer.
// Reading a double rounds half away from zero.

#include <compare>
#include <cstdint>

namespace bobinix {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(int64_t raw) { return Currency(raw); }
  // Raises EConvertError for a value that is not finite or does not fit.
  static Currency fromDouble(double value);

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  constexpr bool isZero() const { return raw_ == 0; }

  constexpr Currency operator-() const { return Currency(-raw_); }
  constexpr Currency& operator+=(Currency other) {
    raw_ += other.raw_;
    return *this;
  }
  constexpr Currency& operator-=(Currency other) {
    raw_ -= other.raw_;
    return *this;
  }
  friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
  friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  constexpr explicit Currency(int64_t raw) : raw_(raw) {}
  int64_t raw_ = 0;
};

}  // namespace bobinix
