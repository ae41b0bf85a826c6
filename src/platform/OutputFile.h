#pragma once

// Writing to a file or to a device opened as a file (a parallel port).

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

  // Everything is written (and handed to the system) before it returns;
  // EFileError when it cannot be.
  void write(std::string_view bytes);
  // EFileError when the last data cannot be written.
  void close();

 private:
  int fd_ = -1;
  std::string name_;
};

}  // namespace bobinix::platform
