#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "posprinter/device/DevicePort.h"

namespace bobinix {

// A port of an outside library ("USB", "DLL"): open, close, write and read go
// to the device's Hook* functions; one missing does nothing.
class HookPort final : public DevicePort {
 public:
  using DevicePort::DevicePort;

  void open() override;
  void close() override;
  void write(std::string_view bytes, const ChunkedSend& chunks) override;
  // Asks the library again until the answer is complete or the time is over.
  std::optional<std::string> read(int timeoutMs, int count, std::string_view terminator) override;
};

}  // namespace bobinix
