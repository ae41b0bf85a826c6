#pragma once

// Faults put in front of the real system calls of the POSIX ports for the
// life of the object: each call meets the next fault planned for it, or the
// standing one; with none, the real call runs.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>

namespace bobinix::test {

struct Fault {
  int error = 0;                                       // fails with this errno
  size_t atMost = std::numeric_limits<size_t>::max();  // the real call, on this many bytes at most
  bool timesOut = false;                               // poll: the time passes, nothing is ready

  static Fault failing(int error) { return {.error = error}; }
  static Fault partial(size_t bytes) { return {.atMost = bytes}; }
  static Fault timeout() { return {.timesOut = true}; }
};

enum class Call { open, write, read, poll, send, recv, connect, tcsetattr, close };

class SystemCallFaults {
 public:
  SystemCallFaults();
  ~SystemCallFaults();
  SystemCallFaults(const SystemCallFaults&) = delete;
  SystemCallFaults& operator=(const SystemCallFaults&) = delete;

  // The next calls meet these faults, in order.
  void plan(Call call, std::initializer_list<Fault> faults);
  // Every call after the planned ones meets this fault.
  void always(Call call, Fault fault);
  // Opening `path` opens `instead`: a device the machine lacks played by a file.
  void redirect(const std::string& path, const std::string& instead);
  // How many times the call was made while the object lived.
  int count(Call call) const;
};

}  // namespace bobinix::test
