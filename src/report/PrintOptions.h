#pragma once

#include <string>

namespace bobinix::report {

// Where and how a report is printed.
struct PrintOptions {
  std::string printerName;  // Windows-1252; empty: the system's default printer
  int copies = 1;
  // The system's print dialog first. Without a display (no widget
  // application, or drawing off screen) the report goes straight to the
  // chosen printer.
  bool showDialog = false;
};

}  // namespace bobinix::report
