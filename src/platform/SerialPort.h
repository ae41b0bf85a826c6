#pragma once

// A serial port: termios on Linux, the comm API on Windows.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace bobinix::platform {

class ESerialError : public Exception {
 public:
  ESerialError(const std::string& message, bool portNotFound = false)
      : Exception(message), portNotFound_(portNotFound) {}
  // The system has no port of that name.
  bool portNotFound() const { return portNotFound_; }

 private:
  bool portNotFound_;
};

struct SerialSettings {
  int baud = 9600;
  int dataBits = 8;
  char parity = 'N';  // N, O, E, M, S
  int stopCode = 0;   // 0, 1, 2: 1, 1.5, 2 stop bits
  bool softFlow = false;
  bool hardFlow = false;
};

class SerialPort {
 public:
  SerialPort();
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // deviceName is the system's name (/dev/ttyS0, COM1).
  void open(const std::string& deviceName);
  void close() noexcept;
  bool isOpen() const { return handle_ != nullptr; }

  void configure(const SerialSettings& settings);
  void setRts(bool on);
  void setDtr(bool on);

  // One write: what the port takes once it is ready, waiting up to
  // timeoutMs for it; 0 when it takes nothing in that time.
  size_t write(std::string_view bytes, int timeoutMs);
  // Waits up to timeoutMs for input, then takes what has arrived (at most
  // maxBytes); empty when nothing came.
  std::string readSome(size_t maxBytes, int timeoutMs);
  // Drops pending input and output.
  void purge();

 private:
  struct Handle;  // the system's handle of the open port

  // The handle of the open port; ESerialError when it is closed.
  Handle& openHandle() const;

  std::unique_ptr<Handle> handle_;
  std::string name_;
};

}  // namespace bobinix::platform
