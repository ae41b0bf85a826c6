#pragma once

#include "posprinter/device/DeviceException.h"
#include "posprinter/device/FilePort.h"

namespace bobinix {

// A port whose name no rule recognises: Ativar refuses it ("Porta não
// definida"), and a write without Ativar goes to a file of that name, made
// anew.
class UndefinedPort final : public FilePort {
 public:
  explicit UndefinedPort(TBxDevice& device)
      : FilePort(device, platform::OutputFileMode::truncate) {}

  void open() override { throw EBxDeviceException::portNotDefined(); }
};

}  // namespace bobinix
