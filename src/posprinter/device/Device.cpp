#include "posprinter/device/Device.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "base/Ansi.h"
#include "format/DateFormat.h"
#include "format/Strings.h"
#include "platform/PortNames.h"
#include "platform/RawSpooler.h"
#include "platform/SerialPort.h"
#include "platform/TcpSocket.h"
#include "posprinter/LogFile.h"
#include "posprinter/device/DeviceException.h"
#include "posprinter/device/FilePort.h"
#include "posprinter/device/HookPort.h"
#include "posprinter/device/ParallelPort.h"
#include "posprinter/device/PortKind.h"
#include "posprinter/device/SerialPort.h"
#include "posprinter/device/SpoolerPort.h"
#include "posprinter/device/TcpPort.h"
#include "posprinter/device/UndefinedPort.h"

namespace bobinix {
namespace {

// The class name the log shows in front of an error's message.
std::string errorKindName(const std::exception& error) {
  // The first matching cast wins, so a derived exception type has to be tested before its base.
  if (dynamic_cast<const EBxDeviceException*>(&error)) return "EBxDeviceException";
  if (dynamic_cast<const EPosPrinterException*>(&error)) return "EPosPrinterException";
  if (dynamic_cast<const platform::ESerialError*>(&error)) return "ESerialError";
  if (dynamic_cast<const platform::ESocketError*>(&error)) return "ESocketError";
  if (dynamic_cast<const platform::ESpoolerError*>(&error)) return "ESpoolerError";
  if (dynamic_cast<const EFileError*>(&error)) return "EFileError";
  return "Exception";
}

const char* boolName(bool value) {
  return value ? "True" : "False";
}

// "\\server\share" gives "share"; other names give nothing.
std::optional<std::string_view> shareName(std::string_view name) {
  if (!startsWith(name, "\\\\")) return std::nullopt;
  const size_t slash = name.find('\\', 2);
  if (slash == std::string_view::npos) return std::nullopt;
  return name.substr(slash + 1);
}

// Lets a bare share name match a full network name in either direction, ignoring case.
// "\\srv\caixa" matches "caixa", but two full names on different servers do not match each other.
bool sameShare(std::string_view printer, std::string_view name) {
  const auto printerShare = shareName(printer);
  if (printerShare && upperAnsi(*printerShare) == upperAnsi(name)) return true;
  const auto nameShare = shareName(name);
  return nameShare && upperAnsi(*nameShare) == upperAnsi(printer);
}

std::unique_ptr<OutputPort> portOfKind(TBxDeviceType kind, TBxDevice& device) {
  switch (kind) {
    case TBxDeviceType::dtFile:
      return std::make_unique<FilePort>(device);
    case TBxDeviceType::dtParallel:
      return std::make_unique<ParallelPort>(device);
    case TBxDeviceType::dtSerial:
      return std::make_unique<SerialPort>(device);
    case TBxDeviceType::dtTCP:
      return std::make_unique<TcpPort>(device);
    case TBxDeviceType::dtRawPrinter:
      return std::make_unique<SpoolerPort>(device);
    case TBxDeviceType::dtHook:
      return std::make_unique<HookPort>(device);
    case TBxDeviceType::dtNenhum:
      break;
  }
  return std::make_unique<UndefinedPort>(device);
}

}  // namespace

TBxDevice::TBxDevice() : port_(portOfKind(deviceType_, *this)) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
TBxDevice::~TBxDevice() {
  logLine("Destroy");
}

// ---- log ----

void TBxDevice::logLine(std::string_view message) const {
  // An empty ArqLOG turns the log off, though callers have already built the message by then.
  if (ArqLOG.empty()) return;
  appendLogLine(
      ArqLOG, "-- " + FormataDataHoraBR(now(), "DD/MM hh:nn:ss:zzz") + " " + std::string(message));
}

void TBxDevice::logBytes(std::string_view operation, std::string_view bytes) const {
  if (!ArqLOG.empty()) logLine(std::string(operation) + "(" + readableBytes(bytes) + ")");
}

// Runs the action and passes its result through; an exception is logged with its kind and then
// rethrown unchanged, so the caller still sees the original type.
template <class Action>
decltype(auto) TBxDevice::logFailures(Action&& action) {
  try {
    return action();
  } catch (const std::exception& error) {
    logLine(errorKindName(error) + ": " + error.what());
    throw;
  }
}

// ---- settings ----

void TBxDevice::SetBaud(int value) {
  logFailures([&] {
    logLine("SetBaud(" + std::to_string(value) + ")");
    if (value < 50 || value > 4000000) throw EBxDeviceException::baudOutOfRange();
    baud_ = value;
    port_->settingsChanged();
  });
}

void TBxDevice::SetData(int value) {
  logFailures([&] {
    logLine("SetData(" + std::to_string(value) + ")");
    if (value < 5 || value > 8) throw EBxDeviceException::dataBitsOutOfRange();
    data_ = value;
    port_->settingsChanged();
  });
}

void TBxDevice::SetParity(TBxSerialParity value) {
  logFailures([&] {
    logLine(std::string("SetParity(") + parityName(value) + ")");
    parity_ = value;
    port_->settingsChanged();
  });
}

void TBxDevice::SetStop(TBxSerialStop value) {
  logFailures([&] {
    logLine(std::string("SetStop(") + stopName(value) + ")");
    stop_ = value;
    port_->settingsChanged();
  });
}

void TBxDevice::SetHandShake(TBxHandShake value) {
  logFailures([&] {
    logLine(std::string("SetHandShake(") + handShakeName(value) + ")");
    handShake_ = value;
    hardFlow_ = value == TBxHandShake::hsRTS_CTS;
    softFlow_ = value == TBxHandShake::hsXON_XOFF;
    port_->settingsChanged();
  });
}

// Switching off acts only if XON/XOFF is the current handshake; SetSoftFlow(false) under RTS/CTS
// changes nothing.
void TBxDevice::SetSoftFlow(bool value) {
  logLine(std::string("SetSoftFlow(") + boolName(value) + ")");
  if (value)
    SetHandShake(TBxHandShake::hsXON_XOFF);
  else if (handShake_ == TBxHandShake::hsXON_XOFF)
    SetHandShake(TBxHandShake::hsNenhum);
}

void TBxDevice::SetHardFlow(bool value) {
  logLine(std::string("SetHardFlow(") + boolName(value) + ")");
  if (value)
    SetHandShake(TBxHandShake::hsRTS_CTS);
  else if (handShake_ == TBxHandShake::hsRTS_CTS)
    SetHandShake(TBxHandShake::hsNenhum);
}

std::string TBxDevice::NomeDocumento() const {
  return nomeDocumento_.empty() ? "TBxDevice" : nomeDocumento_;
}

void TBxDevice::SetNomeDocumento(std::string_view value) {
  nomeDocumento_ = trim(value);
}

void TBxDevice::SetPorta(std::string_view value) {
  if (value == porta_) return;
  logFailures([&] {
    logLine("SetPorta(" + std::string(value) + ")");
    if (ativo_) throw EBxDeviceException::portChangeWhileActive();
    porta_ = normalizedPortName(value);
    deviceType_ = DeduzirTipoPorta(porta_);
    port_ = portOfKind(deviceType_, *this);
  });
}

void TBxDevice::SetOutputPort(std::unique_ptr<OutputPort> port) {
  if (ativo_) throw EBxDeviceException::portChangeWhileActive();
  port_ = std::move(port);
}

TBxDeviceType TBxDevice::DeduzirTipoPorta(std::string_view porta) {
  logLine("DeduzirTipoPorta(" + std::string(porta) + ")");
  const TBxDeviceType type = portKindOf(porta);
  logLine(std::string("  ") + deviceTypeName(type));
  return type;
}

void TBxDevice::SetTimeOutMilissegundos(int ms) {
  logLine("SetTimeOutMilissegundos(" + std::to_string(ms) + ")");
  TimeOut = port_->setTimeoutMs(ms);
}

int TBxDevice::TimeOutMilissegundos() const {
  return port_->timeoutMs().value_or(TimeOut);
}

std::string TBxDevice::DeviceToString() {
  // Both tables are indexed by enum value, so their order must follow TBxSerialStop and
  // TBxHandShake.
  static constexpr const char* kStops[] = {"1", "1,5", "2"};
  static constexpr const char* kHandShakes[] = {"", "XON/XOFF", "RTS/CTS", "DTR/DSR"};
  // Each item starts with a space so that optional ones can simply be appended; the trim below
  // removes the first. ativarHook hands this same text to the outside library.
  std::string text = " BAUD=" + std::to_string(baud_) + " DATA=" + std::to_string(data_) +
                     " PARITY=" + parityLetter(parity_) +
                     " STOP=" + kStops[static_cast<int>(stop_)] +
                     " HANDSHAKE=" + kHandShakes[static_cast<int>(handShake_)];
  if (hardFlow_) text += " HARDFLOW";
  if (softFlow_) text += " SOFTFLOW";
  text += " MAXBANDWIDTH=" + std::to_string(MaxBandwidth) +
          " SENDBYTESCOUNT=" + std::to_string(SendBytesCount) +
          " SENDBYTESINTERVAL=" + std::to_string(SendBytesInterval);
  text = trim(text);
  logLine("DeviceToString: " + text);
  return text;
}

// ---- opening and closing ----

void TBxDevice::Ativar() {
  logFailures([&] { ativar(false); });
}

void TBxDevice::Reabrir() {
  logFailures([&] { ativar(true); });
}

void TBxDevice::ativar(bool reabrindo) {
  if (ativo_) return;
  logLine("Ativar - Porta:" + porta_);
  try {
    if (reabrindo) {
      port_->reopen();
    } else {
      port_->open();
    }
  } catch (const EPosPrinterException&) {
    throw;
  } catch (const std::exception& error) {
    // Opening errors of the system say what kind of error they were.
    throw EBxDeviceException(errorKindName(error) + ": " + error.what());
  }
  ativo_ = true;
}

void TBxDevice::Desativar() {
  if (!ativo_) return;
  logLine("Desativar");
  // Closed even when the port reports that the end of the job went wrong.
  ativo_ = false;
  logFailures([&] { port_->close(); });
}

// ---- writing ----

void TBxDevice::EnviaString(std::string_view bytes) {
  logFailures([&] { enviaString(bytes); });
}

void TBxDevice::enviaString(std::string_view bytes) {
  logBytes("EnviaString", bytes);
  port_->write(bytes, *this);
}

void TBxDevice::send(std::string_view bytes, const WriteChunk& write, Pauses pauses) const {
  const size_t chunkSize = SendBytesCount > 0 ? static_cast<size_t>(SendBytesCount) : bytes.size();
  int failures = 0;
  while (!bytes.empty()) {
    const size_t taken = write(bytes.substr(0, chunkSize));
    if (taken == 0) {
      logLine("  FailCount:" + std::to_string(++failures));
    } else {
      failures = 0;
      bytes.remove_prefix(taken);
    }
    pausaEntreBlocos(pauses);
    if (failures >= kMaxFailedWrites) throw EBxDeviceException::sendFailed(porta_);
  }
}

void TBxDevice::pausaEntreBlocos(Pauses pauses) const {
  if (SendBytesInterval <= 0) return;
  if (pauses == Pauses::logged) logLine("  Sleep(" + std::to_string(SendBytesInterval) + ")");
  std::this_thread::sleep_for(std::chrono::milliseconds(SendBytesInterval));
}

// ---- reading ----

std::string TBxDevice::LeString(int timeoutMs, int count, std::string_view terminador) {
  return logFailures([&] { return leString(timeoutMs, count, terminador); });
}

std::string TBxDevice::leString(int timeoutMs, int count, std::string_view terminador) {
  logLine("LeString(" + std::to_string(timeoutMs) + ", " + std::to_string(count) + ", " +
          readableBytes(terminador) + ")");
  std::optional<std::string> answer = port_->read(timeoutMs, count, terminador);
  if (!answer) throw EBxDeviceException::answerTimedOut(porta_);
  logLine("  " + readableBytes(*answer));
  return std::move(*answer);
}

void TBxDevice::Limpar() {
  logFailures([&] {
    logLine("Limpar");
    port_->purge();
  });
}

// ---- names ----

int TBxDevice::GetPrinterRawIndex() {
  return logFailures([&] { return findRawPrinter().index; });
}

TBxDevice::RawPrinter TBxDevice::findRawPrinter() {
  logLine("GetPrinterRawIndex");
  const std::string name = withoutPrefix(porta_, "RAW:");
  const platform::SpoolerPrinters printers = platform::spoolerPrinters();
  int index = -1;
  if (name == "*") {
    if (printers.names.empty()) throw EBxDeviceException::noPrinterInstalled();
    index = std::max(printers.defaultIndex, 0);
  } else {
    auto found = std::find(printers.names.begin(), printers.names.end(), name);
    if (found == printers.names.end())
      found = std::find_if(printers.names.begin(), printers.names.end(),
                           [&](const std::string& printer) { return sameShare(printer, name); });
    if (found == printers.names.end()) throw EBxDeviceException::printerNotFound(name);
    index = static_cast<int>(found - printers.names.begin());
  }
  logLine("  " + std::to_string(index));
  return {index, printers.names[static_cast<size_t>(index)]};
}

std::string TBxDevice::GetPrinterFileName() const {
  std::string name = withoutPrefix(porta_, "FILE:");
  // Only parallel names are mapped to a device name; a file path is used as typed after the
  // prefix.
  if (deviceType_ == TBxDeviceType::dtParallel) name = platform::parallelDeviceName(name);
  logLine("GetPrinterFileName: " + name);
  return name;
}

}  // namespace bobinix
