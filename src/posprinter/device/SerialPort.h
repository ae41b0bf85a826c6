#pragma once

#include <string>
#include <string_view>

#include "platform/SerialPort.h"
#include "posprinter/device/StreamPort.h"

namespace bobinix {

// A serial port (COMn, \\.\ names, the system's terminal devices), open from
// Ativar to Desativar with the device's serial settings. Its timeout is how
// long a write waits for the port to take bytes.
class SerialPort final : public StreamPort {
 public:
  explicit SerialPort(TBxDevice& device) : StreamPort(device, 1) {}

  void open() override;
  void close() override;
  void write(std::string_view bytes, const ChunkedSend& chunks) override;
  void purge() override;
  void settingsChanged() override;

 private:
  std::string readSome(size_t maxBytes, int timeoutMs) override;

  platform::SerialPort line_;
};

}  // namespace bobinix
