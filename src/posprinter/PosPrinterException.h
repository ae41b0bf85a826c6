#pragma once

#include "base/Errors.h"

namespace bobinix {

// Errors of the receipt-printer driver, its command sets and its pictures.
class EPosPrinterException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace bobinix
