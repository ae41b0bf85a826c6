#pragma once

// A pseudo-terminal pair for the tests: the code under test opens the
// terminal side as its serial port; the test plays the printer on the other.

#include <termios.h>

#include <cstddef>
#include <string>

namespace bobinix::test {

class PrinterTerminal {
 public:
  PrinterTerminal();
  ~PrinterTerminal();
  PrinterTerminal(const PrinterTerminal&) = delete;
  PrinterTerminal& operator=(const PrinterTerminal&) = delete;

  const std::string& portName() const { return portName_; }
  termios settings() const;

  void send(const std::string& bytes) const;
  // Reads until `count` bytes came or nothing more arrives for a while.
  std::string receive(size_t count, size_t perRead = 4096) const;

 private:
  int fd_ = -1;
  std::string portName_;
};

}  // namespace bobinix::test
