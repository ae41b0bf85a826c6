#pragma once

#include "base/Errors.h"

namespace bobinix {

// A picture that cannot be read or printed.
class EBxImage : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace bobinix
