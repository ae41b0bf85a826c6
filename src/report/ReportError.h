#pragma once

#include "base/Errors.h"

namespace bobinix::report {

// Printing a report failed: no such printer, the print system refused it.
class EReportError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace bobinix::report
