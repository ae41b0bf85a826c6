#pragma once

#include "base/Errors.h"

namespace bobinix {

// Errors of the receipt-printer driver, its command sets and its pictures.
class EPosPrinterException : public Exception {
 public:
  using Exception::Exception;

  // A hook port with no vendor library to drive it; the driver and its
  // device both find it out.
  static EPosPrinterException noUsbLibrary() { return EPosPrinterException(kNoUsbLibrary); }

 protected:
  static constexpr const char* kNoUsbLibrary = "Nenhuma biblioteca de modo USB encontrada";
};

}  // namespace bobinix
