#include "posprinter/device/ParallelPort.h"

#include <exception>

#include "posprinter/device/DeviceException.h"

namespace bobinix {

void ParallelPort::open() {
  nameToOpen();
  try {
    proveWritable();
  } catch (const std::exception&) {
    throw EBxDeviceException::portNotAccessible(porta());
  }
}

}  // namespace bobinix
