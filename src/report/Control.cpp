/*
 * Supplies the default height of a control, which ignores the offered width.
 */
#include "report/Control.h"

namespace bobinix::report {

double Control::heightFor(double /*width*/) const {
  return naturalBounds().height();
}

}  // namespace bobinix::report
