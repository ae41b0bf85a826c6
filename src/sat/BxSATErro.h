#pragma once

#include "base/Errors.h"

namespace bobinix {

// Errors of the SAT component, such as printing with nothing loaded.
class EBxSATErro : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace bobinix
