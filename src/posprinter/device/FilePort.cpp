#include "posprinter/device/FilePort.h"

#include <filesystem>
#include <system_error>

#include "platform/Files.h"

namespace bobinix {
namespace {

bool isRegularFile(const std::string& ansiName) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(nativePath(ansiName), ignored);
}

}  // namespace

std::string FilePort::nameToOpen() const {
  std::string name = device().GetPrinterFileName();
  log("  NomeArq: " + name);
  return name;
}

void FilePort::open() {
  const std::string name = nameToOpen();
  // Only a file is removed, never a device that happens to sit at that path.
  if (isRegularFile(name)) {
    log("  DeleteFile(" + name + ")");
    std::error_code ignored;
    std::filesystem::remove(nativePath(name), ignored);
  }
  proveWritable();
}

void FilePort::write(std::string_view bytes, const ChunkedSend& chunks) {
  logBytes("EnviaStringArquivo", bytes);
  const std::string name = device().GetPrinterFileName();
  platform::OutputFile file(name, mode_);
  const auto writeChunk = [&, timeoutMs = timeOutInMs()](std::string_view chunk) {
    file.write(chunk, timeoutMs);
    return chunk.size();
  };
  chunks.send(bytes, writeChunk, ChunkedSend::Pauses::unlogged);
  file.close();
}

}  // namespace bobinix
