/*
 * Guards the handle: configuring, switching signals, reading and writing throw ESerialError while
 * the port is closed.
 */
#include "platform/SerialPort.h"

#include "base/Ansi.h"

namespace bobinix::platform {

SerialPort::Handle& SerialPort::openHandle() const {
  if (!handle_) throw ESerialError(ansi("A porta serial não está aberta"));
  return *handle_;
}

}  // namespace bobinix::platform
