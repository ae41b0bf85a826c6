#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "posprinter/device/Device.h"
#include "posprinter/device/OutputPort.h"

namespace bobinix {

// Base of the ports a device chooses by the name in its Porta: they read
// the device's settings and write to its log.
class DevicePort : public OutputPort {
 public:
  explicit DevicePort(TBxDevice& device) : device_(device) {}

 protected:
  TBxDevice& device() const { return device_; }
  const std::string& porta() const { return device_.Porta(); }
  // TimeOut, in milliseconds; one too long for an int waits as long as an
  // int can say.
  int timeOutInMs() const {
    constexpr long long kLongest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(device_.TimeOut * 1000LL, -kLongest, kLongest));
  }
  void log(std::string_view message) const { device_.logLine(message); }
  void logBytes(std::string_view operation, std::string_view bytes) const {
    device_.logBytes(operation, bytes);
  }
  // The spooler printer Porta names; raises when there is none.
  std::string rawPrinterName() const { return device_.findRawPrinter().name; }
  // EnviaString run inside another of the device's operations, which logs
  // its errors.
  void writeThroughDevice(std::string_view bytes) const { device_.enviaString(bytes); }

 private:
  TBxDevice& device_;
};

}  // namespace bobinix
