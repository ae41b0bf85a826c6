#pragma once

// A program run in the background for a test, its standard output and error
// going to a file; stopped when the object goes (SIGTERM on Linux, ended
// on Windows).

#include <cstdint>
#include <filesystem>
#include <string>

namespace bobinix::test {

class BackgroundProcess {
 public:
  // `arguments` as a command line takes them (quotes around what has spaces).
  BackgroundProcess(const std::filesystem::path& program, const std::string& arguments,
                    const std::filesystem::path& output);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

 private:
  intptr_t process_ = 0;  // the pid, or the process handle
};

}  // namespace bobinix::test
