#pragma once

// A library opened at run time: a part of the program that only some of its
// commands need, so that the others start without loading it.

#include <filesystem>
#include <string>

namespace bobinix::platform {

class SharedLibrary {
 public:
  // Opened for the rest of the process: what it made (Qt's application,
  // fonts) may live until the end. EFileError, naming the file and the
  // system's reason, when it cannot be opened.
  static SharedLibrary open(const std::filesystem::path& file);

  // The function of that name; EFileError when the library has none.
  void* function(const char* name) const;

 private:
  SharedLibrary(void* handle, std::filesystem::path file)
      : handle_(handle), file_(std::move(file)) {}

  void* handle_;
  std::filesystem::path file_;
};

}  // namespace bobinix::platform
