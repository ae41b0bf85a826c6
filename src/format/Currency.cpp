#include "format/Currency.h"

#include <cmath>

#include "base/Errors.h"
#include "format/NumberMask.h"

namespace bobinix {

Currency Currency::fromDouble(double value) {
  const double scaled = value * kScale;
  // 2^63 is the first value a 64-bit integer cannot hold.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2233720368547758e18) {
    throw EConvertError::outOfRange(shortestDecimalText(value));
  }
  // Scaled values carry binary noise (1.00005 * 10000 = 10000.4999999...),
  // so a fraction within a hair of one half counts as one half.
  double whole = 0;
  const double fraction = std::modf(std::fabs(scaled), &whole);
  if (fraction >= 0.5 - 1e-7) whole += 1;
  return fromRaw(static_cast<int64_t>(std::copysign(whole, scaled)));
}

}  // namespace bobinix
