#include "posprinter/device/SerialPort.h"

#include <algorithm>

#include "platform/PortNames.h"
#include "posprinter/device/DeviceException.h"
#include "posprinter/device/PortKind.h"

namespace bobinix {

void SerialPort::open() {
  line_.close();
  log("  Serial.Connect(" + porta() + ")");
  resetTimeout();
  try {
    line_.open(platform::serialDeviceName(porta()));
    settingsChanged();
    line_.purge();
  } catch (const platform::ESerialError& error) {
    line_.close();
    if (error.portNotFound()) throw EBxDeviceException::portNotFound(porta());
    throw;
  }
}

// ConfiguraSerial.
void SerialPort::settingsChanged() {
  if (!line_.isOpen()) return;
  log("ConfiguraSerial");
  const TBxDevice& settings = device();
  line_.configure({settings.Baud(), settings.Data(), parityLetter(settings.Parity()),
                   static_cast<int>(settings.Stop()), settings.SoftFlow(), settings.HardFlow()});
  if (settings.HandShake() == TBxHandShake::hsRTS_CTS) {
    log("  Serial.RTS");
    line_.setRts(true);
  } else if (settings.HandShake() == TBxHandShake::hsDTR_DSR) {
    log("  Serial.DTR");
    line_.setDtr(true);
  }
}

void SerialPort::close() {
  log("TryCloseSocket - Serial");
  log("  Serial.InstanceActive");
  if (line_.isOpen()) {
    log("  Serial.CloseSocket");
    line_.close();
  }
}

void SerialPort::write(std::string_view bytes, const ChunkedSend& chunks) {
  logBytes("EnviaStringSerial", bytes);
  // The ten attempts share the port's timeout: a printer that takes
  // nothing holds the monitor that long, not ten times as long.
  const int attemptMs = std::max(1, portTimeoutMs() / ChunkedSend::kMaxFailedWrites);
  const auto writeChunk = [&](std::string_view chunk) {
    log("  BytesToSend:" + std::to_string(chunk.size()));
    return paced([&] { return line_.write(chunk, attemptMs); });
  };
  chunks.send(bytes, writeChunk, ChunkedSend::Pauses::logged);
}

std::string SerialPort::readSome(size_t maxBytes, int timeoutMs) {
  return line_.readSome(maxBytes, timeoutMs);
}

void SerialPort::purge() {
  if (line_.isOpen()) line_.purge();
}

}  // namespace bobinix
