#pragma once

#include <string>
#include <string_view>

#include "platform/OutputFile.h"
#include "posprinter/device/DevicePort.h"

namespace bobinix {

// A file named by Porta (without "FILE:"): Ativar empties it, Reabrir does
// not, and every write opens it, appends and closes it again, so nothing is
// held open between writes.
class FilePort : public DevicePort {
 public:
  explicit FilePort(TBxDevice& device) : FilePort(device, platform::OutputFileMode::append) {}

  void open() override;
  // Appends: the file already holds the earlier copies of the document.
  void reopen() override { proveWritable(); }
  void write(std::string_view bytes, const ChunkedSend& chunks) override;

 protected:
  // Other ports written as files: each write opens the file this way.
  FilePort(TBxDevice& device, platform::OutputFileMode mode) : DevicePort(device), mode_(mode) {}

  // GetPrinterFileName, logged as the name Ativar opens.
  std::string nameToOpen() const;
  // An empty write, which creates the file or proves the device takes writes.
  void proveWritable() const { writeThroughDevice({}); }

 private:
  platform::OutputFileMode mode_;
};

}  // namespace bobinix
