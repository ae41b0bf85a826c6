/*
 * Creates the shared log state on first use and returns it.
 */
#include "loyalty/LogState.h"

namespace bobinix {

LogState& logState() {
  static LogState state;
  return state;
}

}  // namespace bobinix
