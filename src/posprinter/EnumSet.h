#pragma once

// A set of the items of a small enumeration (font style, printer status):
// bit n stands for the item of ordinal n, so a status word reads as a set.

#include <cstdint>
#include <initializer_list>

namespace bobinix {

template <class E>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<E> items) {
    for (const E item : items) include(item);
  }

  constexpr bool contains(E item) const { return (bits_ & bit(item)) != 0; }
  constexpr void include(E item) { bits_ |= bit(item); }
  constexpr void exclude(E item) { bits_ &= ~bit(item); }
  constexpr void toggle(E item) { bits_ ^= bit(item); }
  constexpr void set(E item, bool present) { present ? include(item) : exclude(item); }
  constexpr void clear() { bits_ = 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr uint32_t bits() const { return bits_; }

  friend constexpr bool operator==(EnumSet, EnumSet) = default;

 private:
  static constexpr uint32_t bit(E item) { return uint32_t{1} << static_cast<unsigned>(item); }

  uint32_t bits_ = 0;
};

}  // namespace bobinix
