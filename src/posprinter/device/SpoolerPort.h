#pragma once

#include <string_view>

#include "posprinter/device/DevicePort.h"

namespace bobinix {

// A printer of the system's spooler taking raw bytes ("RAW:name", "*" for
// the current printer, an installed printer's name): every write is one job
// named NomeDocumento; nothing stays open.
class SpoolerPort final : public DevicePort {
 public:
  using DevicePort::DevicePort;

  // Proves the printer exists.
  void open() override { rawPrinterName(); }
  void write(std::string_view bytes, const ChunkedSend& chunks) override;
};

}  // namespace bobinix
