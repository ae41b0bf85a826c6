#pragma once

#include "posprinter/device/FilePort.h"

namespace bobinix {

// A parallel port (LPTn, the system's printer device), written as a file that
// is never created nor emptied.
class ParallelPort final : public FilePort {
 public:
  explicit ParallelPort(TBxDevice& device) : FilePort(device, platform::OutputFileMode::device) {}

  void open() override;
};

}  // namespace bobinix
