#include "posprinter/device/StreamPort.h"

#include <algorithm>

#include "posprinter/device/PortReader.h"

namespace bobinix {

std::optional<std::string> StreamPort::read(int timeoutMs, int count, std::string_view terminator) {
  return readAnswer([this](size_t maxBytes, int ms) { return readSome(maxBytes, ms); }, timeoutMs,
                    count, terminator);
}

int StreamPort::setTimeoutMs(int ms) {
  timeoutMs_ = ms;
  return std::max(minimumTimeOut_, ms / 1000);
}

}  // namespace bobinix
