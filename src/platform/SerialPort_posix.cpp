/*
 * Drives a serial port through termios and a non-blocking descriptor. open replaces the port held
 * before, configure sets up the line, and write and readSome wait in poll against a Deadline
 * before each transfer, so the caller's timeout and not the driver sets the limit. name_ is kept
 * for the error messages.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <utility>

#include "base/Ansi.h"
#include "platform/Deadline.h"
#include "platform/SerialPort.h"
#include "platform/SystemError.h"
#include "platform/posix/Descriptor.h"
#include "platform/posix/Poll.h"
#include "platform/posix/SystemCalls.h"

namespace bobinix::platform {
namespace {

using posix::systemCalls;

// termios takes its own constants, not plain numbers: 9600 gives B9600. A rate outside the table
// gives B0, which configure must refuse, since setting B0 would hang up the line.
speed_t speedOf(int baud) {
  static constexpr std::pair<int, speed_t> kSpeeds[] = {
      {50, B50},           {75, B75},           {110, B110},         {134, B134},
      {150, B150},         {200, B200},         {300, B300},         {600, B600},
      {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
      {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
      {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
      {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
      {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
      {3500000, B3500000}, {4000000, B4000000}};
  for (const auto& [value, speed] : kSpeeds)
    if (value == baud) return speed;
  return B0;
}

tcflag_t dataBitsFlag(int bits) {
  switch (bits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    default:
      return CS8;
  }
}

// CMSPAR makes the parity bit fixed: 1 (mark) together with PARODD, 0 (space) without it. Other
// letters, 'N' among them, mean no parity.
tcflag_t parityFlags(char parity) {
  switch (parity) {
    case 'O':
      return PARENB | PARODD;
    case 'E':
      return PARENB;
    case 'M':
      return PARENB | PARODD | CMSPAR;
    case 'S':
      return PARENB | CMSPAR;
    default:
      return 0;
  }
}

[[noreturn]] void fail(const std::string& port, std::string_view action, int error) {
  throw ESerialError(actionFailedMessage(action, port, systemErrorMessage(error)));
}

}  // namespace

struct SerialPort::Handle : posix::Descriptor {
  using Descriptor::Descriptor;
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() = default;

void SerialPort::open(const std::string& deviceName) {
  close();
  name_ = deviceName;
  // O_NONBLOCK keeps the open from waiting for a carrier signal and later makes a read or write
  // that cannot go on return EAGAIN. O_NOCTTY keeps the port from becoming the process's
  // controlling terminal.
  const int fd = posix::retryInterrupted([&] {
    return systemCalls.open(deviceName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0);
  });
  if (fd < 0) {
    // Saved first, because building the message may change errno. A port that exists but is busy
    // or refused leaves notFound false.
    const int error = errno;
    const bool notFound = error == ENOENT || error == ENXIO || error == ENODEV;
    throw ESerialError(actionFailedMessage(ansi("abrir a porta"), name_, systemErrorMessage(error)),
                       notFound);
  }
  handle_ = std::make_unique<Handle>(fd);
  // Other files and devices open just as well, so they are turned away here; closing first leaves
  // isOpen false after the throw.
  if (!systemCalls.isatty(fd)) {
    close();
    throw ESerialError(ansi("O dispositivo ") + deviceName + ansi(" não é uma porta serial"));
  }
}

void SerialPort::close() noexcept {
  handle_.reset();
}

void SerialPort::configure(const SerialSettings& settings) {
  const int fd = openHandle().fd();
  const speed_t speed = speedOf(settings.baud);
  if (speed == B0)
    throw ESerialError(ansi("Velocidade ") + std::to_string(settings.baud) +
                       ansi(" não suportada pela porta ") + name_);
  // The present settings are read and then changed, so fields not touched here keep their values.
  termios tio{};
  if (systemCalls.tcgetattr(fd, &tio) != 0) fail(name_, ansi("ler a configuração da porta"), errno);
  ::cfmakeraw(&tio);
  // New bits are OR-ed in, so the old ones must go first: cfmakeraw leaves CS8 set, and CS7 added
  // to it would still read as CS8.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  // CLOCAL ignores the carrier line, and without CREAD nothing would be received.
  tio.c_cflag |= CLOCAL | CREAD | dataBitsFlag(settings.dataBits) | parityFlags(settings.parity);
  // Linux has no 1.5 stop bits setting; the UART uses 1.5 for two at 5 data bits.
  if (settings.stopCode != 0) tio.c_cflag |= CSTOPB;
  if (settings.hardFlow) tio.c_cflag |= CRTSCTS;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (settings.softFlow) tio.c_iflag |= IXON | IXOFF;
  // With both at 0 a read does not wait for bytes; the waiting is done by poll in readSome.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  if (systemCalls.tcsetattr(fd, TCSANOW, &tio) != 0) fail(name_, ansi("configurar a porta"), errno);
}

void SerialPort::setRts(bool on) {
  // TIOCMBIS and TIOCMBIC change only the lines named in this mask, so DTR stays as it was.
  int line = TIOCM_RTS;
  // Pseudo-terminals have no modem lines; only real ports can fail here.
  if (systemCalls.ioctl(openHandle().fd(), on ? TIOCMBIS : TIOCMBIC, &line) != 0 &&
      errno != ENOTTY && errno != EINVAL)
    fail(name_, ansi("ativar o sinal RTS da porta"), errno);
}

void SerialPort::setDtr(bool on) {
  int line = TIOCM_DTR;
  if (systemCalls.ioctl(openHandle().fd(), on ? TIOCMBIS : TIOCMBIC, &line) != 0 &&
      errno != ENOTTY && errno != EINVAL)
    fail(name_, ansi("ativar o sinal DTR da porta"), errno);
}

size_t SerialPort::write(std::string_view bytes, int timeoutMs) {
  const int fd = openHandle().fd();
  if (bytes.empty()) return 0;
  const Deadline deadline(timeoutMs);
  while (posix::pollUntil(fd, POLLOUT, deadline) > 0) {
    const ssize_t written = systemCalls.write(fd, bytes.data(), bytes.size());
    // A short count ends the call too: of 100 bytes with room for 60 the result is 60, and the
    // caller sends the other 40.
    if (written >= 0) return static_cast<size_t>(written);
    if (errno != EINTR && errno != EAGAIN) fail(name_, "enviar dados para a porta", errno);
    // Full after all: wait for room again, within the same time.
    if (errno == EAGAIN && deadline.passed()) break;
  }
  return 0;
}

std::string SerialPort::readSome(size_t maxBytes, int timeoutMs) {
  const int fd = openHandle().fd();
  std::string data;
  if (maxBytes == 0) return data;
  const Deadline deadline(timeoutMs);
  while (posix::pollUntil(fd, POLLIN, deadline) > 0) {
    // Sized for the largest read, then cut to what came: asking for 256 and getting 12 returns 12
    // bytes.
    data.resize(maxBytes);
    const ssize_t got = systemCalls.read(fd, data.data(), maxBytes);
    if (got >= 0) {
      data.resize(static_cast<size_t>(got));
      return data;
    }
    if (errno != EINTR && errno != EAGAIN) fail(name_, "ler dados da porta", errno);
    if (errno == EAGAIN && deadline.passed()) break;
  }
  return {};
}

void SerialPort::purge() {
  // Unlike the other operations, this one does nothing on a closed port instead of throwing.
  if (handle_) systemCalls.tcflush(handle_->fd(), TCIOFLUSH);
}

}  // namespace bobinix::platform
