/*
 * Drives a serial port through the Windows comm calls. open accepts only a device that answers as
 * a comm port, configure fills in its DCB, and write and readSome set the driver's timeouts and
 * then make one blocking transfer. Both directions share the timeout record in the handle, and
 * each changes only its own fields.
 */
#include <windows.h>

#include <cstring>

#include "base/Ansi.h"
#include "platform/SerialPort.h"
#include "platform/SystemError.h"
#include "platform/win32/Handle.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {
namespace {

BYTE parityCode(char parity) {
  switch (parity) {
    case 'O':
      return ODDPARITY;
    case 'E':
      return EVENPARITY;
    case 'M':
      return MARKPARITY;
    case 'S':
      return SPACEPARITY;
    default:
      return NOPARITY;
  }
}

// The stop code is Windows' own: 0, 1, 2 for 1, 1.5, 2 stop bits.
BYTE stopBitsCode(int stopCode) {
  return stopCode == 2 ? TWOSTOPBITS : stopCode == 1 ? ONE5STOPBITS : ONESTOPBIT;
}

// The text comes from the system's last error, so this must be called right after the call that
// failed.
[[noreturn]] void fail(const std::string& port, std::string_view action) {
  throw ESerialError(actionFailedMessage(action, port, systemErrorMessage(lastSystemError())));
}

}  // namespace

struct SerialPort::Handle : win32::Handle {
  using win32::Handle::Handle;
  // The timeouts last given to the driver, so that each read and write asks
  // for new ones only when they change.
  COMMTIMEOUTS timeouts{};
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() = default;

void SerialPort::open(const std::string& deviceName) {
  close();
  name_ = deviceName;
  // Share mode 0 keeps the port to this handle alone. It stays in a local until the checks below
  // pass, so a failed open leaves the object closed.
  auto handle = std::make_unique<Handle>(
      CreateFileW(win32::wideFromAnsi(deviceName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle->valid()) {
    // Saved at once, before the calls that build the message can replace it.
    const DWORD error = GetLastError();
    const bool notFound = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    throw ESerialError(actionFailedMessage(ansi("abrir a porta"), name_,
                                           systemErrorMessage(static_cast<int>(error))),
                       notFound);
  }
  DCB dcb{};
  // GetCommState needs the size filled in beforehand. It fails on anything but a comm device,
  // which is how a plain file that opened is told from a port.
  dcb.DCBlength = sizeof dcb;
  if (!GetCommState(handle->get(), &dcb))
    throw ESerialError(ansi("O dispositivo ") + deviceName + ansi(" não é uma porta serial"));
  handle_ = std::move(handle);
}

void SerialPort::close() noexcept {
  handle_.reset();
}

void SerialPort::configure(const SerialSettings& settings) {
  const HANDLE port = openHandle().get();
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  // Read first, so that the fields not set below keep the driver's values.
  if (!GetCommState(port, &dcb)) fail(name_, ansi("ler a configuração da porta"));
  dcb.BaudRate = static_cast<DWORD>(settings.baud);
  dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
  dcb.Parity = parityCode(settings.parity);
  dcb.fParity = settings.parity != 'N';
  dcb.StopBits = stopBitsCode(settings.stopCode);
  dcb.fBinary = TRUE;
  dcb.fOutxCtsFlow = settings.hardFlow;
  // With hardware flow control the driver moves RTS itself; otherwise the line is raised and stays
  // so until setRts changes it.
  dcb.fRtsControl = settings.hardFlow ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fOutX = settings.softFlow;
  dcb.fInX = settings.softFlow;
  dcb.XonChar = 0x11;
  dcb.XoffChar = 0x13;
  // Bytes pass unchanged: faulty ones are not replaced and nulls are not dropped. With
  // fAbortOnError off, a line error does not stop transfers until it is cleared.
  dcb.fErrorChar = FALSE;
  dcb.fNull = FALSE;
  dcb.fAbortOnError = FALSE;
  if (!SetCommState(port, &dcb)) fail(name_, ansi("configurar a porta"));
}

void SerialPort::setRts(bool on) {
  if (!EscapeCommFunction(openHandle().get(), on ? SETRTS : CLRRTS))
    fail(name_, ansi("ativar o sinal RTS da porta"));
}

void SerialPort::setDtr(bool on) {
  if (!EscapeCommFunction(openHandle().get(), on ? SETDTR : CLRDTR))
    fail(name_, ansi("ativar o sinal DTR da porta"));
}

namespace {

void useTimeouts(HANDLE port, COMMTIMEOUTS& current, const COMMTIMEOUTS& wanted,
                 const std::string& name) {
  // The structure is five DWORDs without padding, so comparing its bytes compares its values.
  if (std::memcmp(&current, &wanted, sizeof wanted) == 0) return;
  if (!SetCommTimeouts(port, const_cast<COMMTIMEOUTS*>(&wanted)))
    fail(name, ansi("configurar a porta"));
  // Recorded only after success, so a failed setting is tried again at the next transfer.
  current = wanted;
}

}  // namespace

size_t SerialPort::write(std::string_view bytes, int timeoutMs) {
  Handle& handle = openHandle();
  if (bytes.empty()) return 0;
  // The driver gives up on a write that takes longer: a printer out of paper
  // with flow control on takes nothing.
  COMMTIMEOUTS wanted = handle.timeouts;
  // The limit is this multiplier times the byte count, plus the constant; at 0 it is the same for
  // 10 bytes as for 10000.
  wanted.WriteTotalTimeoutMultiplier = 0;
  wanted.WriteTotalTimeoutConstant = static_cast<DWORD>(timeoutMs > 0 ? timeoutMs : 0);
  useTimeouts(handle.get(), handle.timeouts, wanted, name_);
  DWORD written = 0;
  // Running out of time is no error: of 100 bytes with 60 taken by then, 60 is returned and the
  // caller sends the rest.
  if (!WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      GetLastError() != ERROR_SEM_TIMEOUT)
    fail(name_, "enviar dados para a porta");
  return written;
}

std::string SerialPort::readSome(size_t maxBytes, int timeoutMs) {
  Handle& handle = openHandle();
  std::string data;
  if (maxBytes == 0) return data;
  // These three together: return as soon as a byte is there, or after the
  // timeout with nothing.
  COMMTIMEOUTS wanted = handle.timeouts;
  wanted.ReadIntervalTimeout = MAXDWORD;
  wanted.ReadTotalTimeoutMultiplier = MAXDWORD;
  // The combination needs a constant above 0, so a timeout of 0 or less becomes 1 ms.
  wanted.ReadTotalTimeoutConstant = static_cast<DWORD>(timeoutMs > 0 ? timeoutMs : 1);
  useTimeouts(handle.get(), handle.timeouts, wanted, name_);
  data.resize(maxBytes);
  DWORD got = 0;
  if (!ReadFile(handle.get(), data.data(), static_cast<DWORD>(maxBytes), &got, nullptr))
    fail(name_, "ler dados da porta");
  // After a timeout got is 0, and the string comes back empty.
  data.resize(got);
  return data;
}

void SerialPort::purge() {
  // The ABORT flags end transfers still under way, and the CLEAR flags empty the driver's buffers.
  if (handle_)
    PurgeComm(handle_->get(), PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
}

}  // namespace bobinix::platform
