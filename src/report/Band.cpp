/*
 * Measures a band at its report's content width, in report pixels.
 */
#include "report/Band.h"

#include "report/Report.h"

namespace bobinix::report {

double Band::measuredHeight() const {
  return heightWith(height, report_.contentWidth());
}

}  // namespace bobinix::report
