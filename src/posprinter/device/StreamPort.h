#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "posprinter/device/BandwidthLimit.h"
#include "posprinter/device/DevicePort.h"

namespace bobinix {

// Base of the ports that stay connected from Ativar to Desativar and answer
// reads (serial, TCP): a timeout of their own and MaxBandwidth on writes.
class StreamPort : public DevicePort {
 public:
  // SetTimeOutMilissegundos gives TimeOut at least minimumTimeOut seconds.
  StreamPort(TBxDevice& device, int minimumTimeOut)
      : DevicePort(device), minimumTimeOut_(minimumTimeOut) {}

  std::optional<std::string> read(int timeoutMs, int count, std::string_view terminator) override;
  int setTimeoutMs(int ms) override;
  std::optional<int> timeoutMs() const override { return timeoutMs_; }

 protected:
  // What has arrived, at most maxBytes, waiting up to timeoutMs for it.
  virtual std::string readSome(size_t maxBytes, int timeoutMs) = 0;

  // Ativar: the timeout is TimeOut again.
  void resetTimeout() { timeoutMs_ = timeOutInMs(); }
  int portTimeoutMs() const { return timeoutMs_; }
  // Runs write, which returns how many bytes it wrote, within MaxBandwidth.
  template <class Write>
  size_t paced(Write&& write) {
    return bandwidth_.pace(device().MaxBandwidth, std::forward<Write>(write));
  }

 private:
  int minimumTimeOut_;
  int timeoutMs_ = 3000;
  BandwidthLimit bandwidth_;
};

}  // namespace bobinix
