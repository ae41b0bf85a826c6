/*
 * Drives a serial line through a non-blocking descriptor, with termios for the line settings and
 * poll for the waiting. A caller opens the port, configures it and then reads or writes; opening
 * again closes the previous descriptor first. Both transfer methods wait once for at most the
 * given time and then make a single system call, so they may move fewer bytes than asked. An empty
 * result means nothing moved in that time, and other failures throw ESerialError with the port's
 * name.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "format/Ansi.h"
#include "platform/SerialPort.h"
#include "platform/SystemError.h"

namespace bobinix::platform {
namespace {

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
  // B0 stands for an unlisted rate; in termios it means hang up, so it cannot be mistaken for a
  // usable speed.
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

tcflag_t parityFlags(char parity) {
  switch (parity) {
    case 'O':
      return PARENB | PARODD;
    case 'E':
      return PARENB;
    // CMSPAR makes the parity bit constant: with PARODD it is always 1 (mark), without it always 0
    // (space).
    case 'M':
      return PARENB | PARODD | CMSPAR;
    case 'S':
      return PARENB | CMSPAR;
    default:
      return 0;
  }
}

// Waits for the descriptor; false on timeout.
bool waitFor(int fd, short events, int timeoutMs) {
  pollfd pfd{fd, events, 0};
  int ready;
  do {
    // A negative timeout becomes 0, because poll would take it as waiting without end. A signal
    // restarts the wait with the full time.
    ready = ::poll(&pfd, 1, timeoutMs < 0 ? 0 : timeoutMs);
  } while (ready < 0 && errno == EINTR);
  // Also true when poll reports an error or hang-up; the read or write that follows then finds out
  // which.
  return ready > 0;
}

}  // namespace

SerialPort::~SerialPort() {
  close();
}

void SerialPort::open(const std::string& deviceName) {
  close();
  name_ = deviceName;
  // O_NONBLOCK keeps the open from waiting for a carrier signal and later transfers from blocking.
  // O_NOCTTY keeps the port from becoming the process's controlling terminal.
  const int fd = ::open(deviceName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Saved at once, since building the message may change errno.
    const int error = errno;
    const bool notFound = error == ENOENT || error == ENXIO || error == ENODEV;
    throw ESerialError(ansi("Erro ao abrir a porta ") + name_ + ": " + systemErrorMessage(error),
                       notFound);
  }
  fd_ = fd;
  // A regular file or another kind of device opens without complaint but has no line settings, so
  // it is closed again before the error is raised.
  if (!::isatty(fd_)) {
    close();
    throw ESerialError(ansi("O dispositivo ") + deviceName + ansi(" não é uma porta serial"));
  }
}

void SerialPort::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  // Makes a repeated close harmless, including the one in the destructor.
  fd_ = -1;
}

bool SerialPort::isOpen() const {
  return fd_ >= 0;
}

void SerialPort::fail(std::string_view action) const {
  throw ESerialError(ansi("Erro ao ") + std::string(action) + " " + name_ + ": " +
                     systemErrorMessage(errno));
}

void SerialPort::notOpen() const {
  throw ESerialError(ansi("A porta serial não está aberta"));
}

void SerialPort::configure(const SerialSettings& settings) {
  // Resolved before the port is touched, so an unsupported rate leaves the current settings as
  // they were.
  const speed_t speed = speedOf(settings.baud);
  if (speed == B0)
    throw ESerialError(ansi("Velocidade ") + std::to_string(settings.baud) +
                       ansi(" não suportada pela porta ") + name_);
  termios tio{};
  if (::tcgetattr(fd_, &tio) != 0) fail(ansi("ler a configuração da porta"));
  ::cfmakeraw(&tio);
  // The settings read back are those of the last user of the port. The old bits must go first:
  // CSIZE is a field of several bits, and or-ing CS7 over a leftover CS8 would still give CS8.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  // CLOCAL ignores the carrier line, so a device that does not raise it still works; CREAD enables
  // the receiver.
  tio.c_cflag |= CLOCAL | CREAD | dataBitsFlag(settings.dataBits) | parityFlags(settings.parity);
  // Linux has no 1.5 stop bits setting; the UART uses 1.5 for two at 5 data bits.
  if (settings.stopCode != 0) tio.c_cflag |= CSTOPB;
  if (settings.hardFlow) tio.c_cflag |= CRTSCTS;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (settings.softFlow) tio.c_iflag |= IXON | IXOFF;
  // With both at 0 a read returns at once with what is there; the waiting is left to poll.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  if (::tcsetattr(fd_, TCSANOW, &tio) != 0) fail(ansi("configurar a porta"));
}

void SerialPort::setRts(bool on) {
  int line = TIOCM_RTS;
  // Pseudo-terminals have no modem lines; only real ports can fail here.
  if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line) != 0 && errno != ENOTTY && errno != EINVAL)
    fail(ansi("ativar o sinal RTS da porta"));
}

void SerialPort::setDtr(bool on) {
  int line = TIOCM_DTR;
  if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line) != 0 && errno != ENOTTY && errno != EINVAL)
    fail(ansi("ativar o sinal DTR da porta"));
}

size_t SerialPort::write(std::string_view bytes, int timeoutMs) {
  if (fd_ < 0) notOpen();
  if (bytes.empty() || !waitFor(fd_, POLLOUT, timeoutMs)) return 0;
  const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
  if (written >= 0) return static_cast<size_t>(written);
  // The port can stop being ready between the poll and the write; that counts as nothing taken,
  // and the caller may try again.
  if (errno == EAGAIN || errno == EINTR) return 0;
  fail("enviar dados para a porta");
}

std::string SerialPort::readSome(size_t maxBytes, int timeoutMs) {
  if (fd_ < 0) notOpen();
  std::string data;
  if (maxBytes == 0 || !waitFor(fd_, POLLIN, timeoutMs)) return data;
  data.resize(maxBytes);
  const ssize_t got = ::read(fd_, data.data(), maxBytes);
  if (got < 0) {
    if (errno == EAGAIN || errno == EINTR) return {};
    fail("ler dados da porta");
  }
  // Cuts the buffer to what arrived: 5 bytes for a maxBytes of 100 give a string of 5. A read of 0
  // bytes gives the same empty answer as a timeout.
  data.resize(static_cast<size_t>(got));
  return data;
}

void SerialPort::purge() {
  ::tcflush(fd_, TCIOFLUSH);
}

}  // namespace bobinix::platform
