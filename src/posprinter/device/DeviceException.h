#pragma once

#include <string_view>

#include "posprinter/PosPrinterException.h"

namespace bobinix {

// Errors of the output port with the device's own texts; errors the system
// reports while the port is used (file, serial, socket, spooler) keep their
// classes.
class EBxDeviceException : public EPosPrinterException {
 public:
  using EPosPrinterException::EPosPrinterException;

  static EBxDeviceException portNotDefined();
  static EBxDeviceException portChangeWhileActive();
  static EBxDeviceException baudOutOfRange();
  static EBxDeviceException dataBitsOutOfRange();
  // A parallel port that cannot be opened.
  static EBxDeviceException portNotAccessible(std::string_view porta);
  // A serial port the system does not know.
  static EBxDeviceException portNotFound(std::string_view porta);
  // A port that took nothing ten times in a row.
  static EBxDeviceException sendFailed(std::string_view porta);
  static EBxDeviceException answerTimedOut(std::string_view porta);
  static EBxDeviceException printerNotFound(std::string_view printer);
  static EBxDeviceException noPrinterInstalled();
  static EBxDeviceException noUsbLibrary() { return EBxDeviceException(kNoUsbLibrary); }
};

}  // namespace bobinix
