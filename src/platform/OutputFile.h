#pragma once

// Writing to a file or to a device opened as a file (a parallel port).

#include <memory>
#include <string>
#include <string_view>

namespace bobinix::platform {

enum class OutputFileMode {
  append,    // a file, created when missing
  truncate,  // a file, created or emptied
  device,    // an existing device; never created
};

class OutputFile {
 public:
  // EFileError with the system's reason when it cannot be opened.
  OutputFile(const std::string& ansiFileName, OutputFileMode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Everything is written (and handed to the system) before it returns; a
  // device that is not ready is waited for, up to timeoutMs without taking
  // a byte (a file never makes a writer wait). EFileError when it cannot be
  // written.
  void write(std::string_view bytes, int timeoutMs = 0);
  // EFileError when the last data cannot be written.
  void close();

 private:
  struct Handle;  // the system's handle of the open file

  std::unique_ptr<Handle> handle_;
  std::string name_;
};

}  // namespace bobinix::platform
