#include "posprinter/device/SpoolerPort.h"

#include "platform/RawSpooler.h"
#include "posprinter/device/DeviceException.h"

namespace bobinix {

void SpoolerPort::write(std::string_view bytes, const ChunkedSend&) {
  logBytes("EnviaStringRaw", bytes);
  const std::string printer = rawPrinterName();
  if (platform::printRaw(printer, device().NomeDocumento(), bytes) ==
      platform::RawJobResult::printerNotFound)
    throw EBxDeviceException::printerNotFound(printer);
}

}  // namespace bobinix
