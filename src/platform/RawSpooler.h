#pragma once

// The print spooler's raw interface: CUPS on Linux, winspool on Windows.

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace bobinix::platform {

class ESpoolerError : public Exception {
 public:
  using Exception::Exception;
};

struct SpoolerPrinters {
  std::vector<std::string> names;
  int defaultIndex = -1;  // the current printer, -1 when none is set
};

SpoolerPrinters spoolerPrinters();
// The name is exactly that of an installed printer.
bool isInstalledPrinter(std::string_view name);

enum class RawJobResult { sent, printerNotFound };

// One job of data type RAW holding the bytes as they are. ESpoolerError when
// the spooler refuses the job.
RawJobResult printRaw(const std::string& printer, const std::string& documentName,
                      std::string_view bytes);

}  // namespace bobinix::platform
