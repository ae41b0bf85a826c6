/*
 * Opens, writes, reads and closes the port named by Porta, choosing the code path by the port kind
 * that SetPorta derives from the name. Serial and TCP ports hold a connection between Ativar and
 * Desativar, while file, parallel and spooler output is opened again for each write. Public
 * operations wrap private ones of the same name in logFailures, so inner code calls the private
 * ones to keep an error from being logged twice. Serial settings are stored first and reach the
 * hardware through configuraSerial, at once if the port is open, otherwise when it is opened.
 */
#include "posprinter/device/Device.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/Files.h"
#include "format/Ansi.h"
#include "format/DateFormat.h"
#include "format/Strings.h"
#include "platform/OutputFile.h"
#include "platform/PortNames.h"
#include "platform/RawSpooler.h"
#include "platform/SerialPort.h"
#include "platform/TcpSocket.h"
#include "posprinter/LogFile.h"
#include "posprinter/device/BandwidthLimit.h"
#include "posprinter/device/DeviceException.h"
#include "posprinter/device/PortKind.h"
#include "posprinter/device/PortReader.h"

namespace bobinix {
namespace {

// Limit on writes in a row that accept no bytes; any progress starts the count again.
constexpr int kMaxSerialFailures = 10;
constexpr std::string_view kDefaultTCPPort = "9100";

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

char parityLetter(TBxSerialParity parity) {
  // Indexed by the enum value, so the letters must keep the order of TBxSerialParity: pEven is 2
  // and gives 'E'.
  static constexpr char kLetters[] = {'N', 'O', 'E', 'M', 'S'};
  return kLetters[static_cast<int>(parity)];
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

bool isRegularFile(const std::string& ansiName) {
  // With an error code, a path that is missing or cannot be queried counts as "not a regular file"
  // instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(nativePath(ansiName), ignored);
}

}  // namespace

// Result of a spooler lookup: the position in the printer list and the name found there, which may
// differ from the name typed in Porta.
struct TBxDevice::RawPrinter {
  int index;
  std::string name;
};

// The serial port, socket and limiter exist for the whole life of the device, so the other methods
// use them without a null test.
TBxDevice::TBxDevice()
    : serial_(std::make_unique<platform::SerialPort>()),
      socket_(std::make_unique<platform::TcpSocket>()),
      bandwidth_(std::make_unique<BandwidthLimit>()) {}

// Defined here because the unique_ptr members need the complete types, which the header only
// forward-declares.
TBxDevice::~TBxDevice() {
  logLine("Destroy");
}

// ---- log and errors ----

void TBxDevice::logLine(std::string_view message) const {
  // An empty ArqLOG turns the log off, though callers have already built the message by then.
  if (ArqLOG.empty()) return;
  appendLogLine(
      ArqLOG, "-- " + FormataDataHoraBR(now(), "DD/MM hh:nn:ss:zzz") + " " + std::string(message));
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

void TBxDevice::fail(std::string_view message) const {
  throw EBxDeviceException(std::string(message));
}

// ---- settings ----

void TBxDevice::SetBaud(int value) {
  logFailures([&] {
    logLine("SetBaud(" + std::to_string(value) + ")");
    // The range is checked before the value is stored, so a rejected rate leaves the old one in
    // force.
    if (value < 50 || value > 4000000)
      fail(
          "Valor deve estar na faixa de 50 a 4000000.\n"
          "Normalmente os equipamentos Seriais utilizam: 9600");
    baud_ = value;
    configuraSerial();
  });
}

void TBxDevice::SetData(int value) {
  logFailures([&] {
    logLine("SetData(" + std::to_string(value) + ")");
    if (value < 5 || value > 8)
      fail(
          "Valor deve estar na faixa de 5 a 8.\n"
          "Normalmente os equipamentos Seriais utilizam: 7 ou 8");
    data_ = value;
    configuraSerial();
  });
}

void TBxDevice::SetParity(TBxSerialParity value) {
  logFailures([&] {
    logLine(std::string("SetParity(") + parityName(value) + ")");
    parity_ = value;
    configuraSerial();
  });
}

void TBxDevice::SetStop(TBxSerialStop value) {
  logFailures([&] {
    logLine(std::string("SetStop(") + stopName(value) + ")");
    stop_ = value;
    configuraSerial();
  });
}

void TBxDevice::SetHandShake(TBxHandShake value) {
  logFailures([&] {
    logLine(std::string("SetHandShake(") + handShakeName(value) + ")");
    handShake_ = value;
    // Both flags are derived from the handshake here, so they can never be on together, and
    // choosing hsDTR_DSR or hsNenhum clears both.
    hardFlow_ = value == TBxHandShake::hsRTS_CTS;
    softFlow_ = value == TBxHandShake::hsXON_XOFF;
    configuraSerial();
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
  // Repeating the stored name returns before the check for an active device, so it is accepted
  // even while the port is open.
  if (value == porta_) return;
  logFailures([&] {
    logLine("SetPorta(" + std::string(value) + ")");
    if (ativo_) fail(ansi("Não é possível mudar a Porta com o Dispositivo Ativo"));
    porta_ = normalizedPortName(value);
    // The kind must change together with the name, since the other methods branch on deviceType_
    // without looking at the text again.
    deviceType_ = DeduzirTipoPorta(porta_);
  });
}

TBxDeviceType TBxDevice::DeduzirTipoPorta(std::string_view porta) {
  logLine("DeduzirTipoPorta(" + std::string(porta) + ")");
  const TBxDeviceType type = portKindOf(porta);
  logLine(std::string("  ") + deviceTypeName(type));
  return type;
}

void TBxDevice::SetTimeOutMilissegundos(int ms) {
  logLine("SetTimeOutMilissegundos(" + std::to_string(ms) + ")");
  // Serial and TCP ports keep the exact milliseconds for the open connection and whole seconds in
  // TimeOut. 2500 ms gives 2 seconds, and the next opening recomputes its timeout from those 2
  // seconds.
  if (IsTCPPort()) {
    connectTimeoutMs_ = ms;
    TimeOut = std::max(0, ms / 1000);
  } else if (IsSerialPort()) {
    serialTimeoutMs_ = ms;
    // A serial timeout never drops below one second here: 400 ms would otherwise divide down to 0.
    TimeOut = std::max(1, ms / 1000);
  } else {
    TimeOut = ms;
  }
}

int TBxDevice::TimeOutMilissegundos() const {
  if (IsTCPPort()) return connectTimeoutMs_;
  if (IsSerialPort()) return serialTimeoutMs_;
  return TimeOut;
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
  logFailures([&] { ativar(); });
}

void TBxDevice::ativar() {
  if (ativo_) return;
  logLine("Ativar - Porta:" + porta_);
  if (porta_.empty() || deviceType_ == TBxDeviceType::dtNenhum) fail(ansi("Porta não definida"));
  try {
    switch (deviceType_) {
      case TBxDeviceType::dtFile:
      case TBxDeviceType::dtParallel:
        ativarArquivo();
        break;
      case TBxDeviceType::dtSerial:
        ativarSerial();
        break;
      case TBxDeviceType::dtTCP:
        ativarTCP();
        break;
      case TBxDeviceType::dtRawPrinter:
        // The result is dropped: the call only makes activation fail when the printer does not
        // exist. Each write looks it up again.
        findRawPrinter();
        break;
      case TBxDeviceType::dtHook:
        ativarHook();
        break;
      case TBxDeviceType::dtNenhum:
        break;
    }
  } catch (const EPosPrinterException&) {
    throw;
  } catch (const std::exception& error) {
    fail(errorKindName(error) + ": " + error.what());
  }
  // Reached only when opening succeeded, so a failed attempt leaves the device inactive and Porta
  // can still be changed.
  ativo_ = true;
}

void TBxDevice::ativarArquivo() {
  const std::string name = GetPrinterFileName();
  logLine("  NomeArq: " + name);
  // Only a file is removed, never a device that happens to sit at that path.
  if (deviceType_ == TBxDeviceType::dtFile && isRegularFile(name)) {
    logLine("  DeleteFile(" + name + ")");
    std::error_code ignored;
    // A failed removal is ignored; the file is then still there and the output is appended to it.
    std::filesystem::remove(nativePath(name), ignored);
  }
  try {
    // Writing nothing opens and closes the target, so an unreachable port is reported now and not
    // at the first print. This runs before ativo_ is set, which works because enviaString does not
    // test it.
    enviaString({});
  } catch (const std::exception&) {
    if (deviceType_ == TBxDeviceType::dtParallel)
      fail(ansi("Porta ") + porta_ + ansi(" não acessível"));
    throw;
  }
}

void TBxDevice::ativarSerial() {
  // Closes a handle that may be left from before, then opens, configures and purges in that order:
  // configuraSerial does nothing on a closed port, and the purge keeps old input out of the first
  // answer.
  serial_->close();
  logLine("  Serial.Connect(" + porta_ + ")");
  serialTimeoutMs_ = TimeOut * 1000;
  try {
    serial_->open(platform::serialDeviceName(porta_));
    configuraSerial();
    serial_->purge();
  } catch (const platform::ESerialError& error) {
    // Also covers a failure in configure or purge, so that no half-prepared port stays open.
    serial_->close();
    if (error.portNotFound()) fail(ansi("Porta ") + porta_ + ansi(" não encontrada"));
    throw;
  }
}

void TBxDevice::ativarTCP() {
  // Skips the four characters of the prefix. "TCP:caixa:9101" gives host "caixa" and port "9101";
  // "TCP:caixa" falls back to 9100.
  const std::string endereco = porta_.substr(4);
  const size_t colon = endereco.find(':');
  const std::string host = endereco.substr(0, colon);
  // Five characters are enough for the highest TCP port, 65535; anything after them is cut off.
  std::string port = colon == std::string::npos ? "" : endereco.substr(colon + 1, 5);
  if (port.empty()) port = kDefaultTCPPort;
  socket_->close();
  logLine("  Socket.Connect(" + host + ", " + port + ")");
  connectTimeoutMs_ = TimeOut * 1000;
  socket_->connect(host, port, connectTimeoutMs_);
  socket_->discardPending();
}

void TBxDevice::ativarHook() {
  // Fails only when none of the four hooks is set, so each one is optional and is tested again
  // before its use.
  if (!HookAtivar && !HookDesativar && !HookEnviaString && !HookLeString)
    fail("Nenhuma biblioteca de modo USB encontrada");
  if (HookAtivar) HookAtivar(porta_, DeviceToString());
}

void TBxDevice::configuraSerial() {
  // Lets the setters call this at any time; with the port closed, the stored values wait for
  // ativarSerial.
  if (!serial_->isOpen()) return;
  logLine("ConfiguraSerial");
  // The stop setting goes as its enum position: 0 for one bit, 1 for one and a half, 2 for two.
  serial_->configure(
      {baud_, data_, parityLetter(parity_), static_cast<int>(stop_), softFlow_, hardFlow_});
  // These lines are raised after configure. No DTR/DSR flag is passed to configure, so in this
  // class that handshake amounts to raising DTR.
  if (handShake_ == TBxHandShake::hsRTS_CTS) {
    logLine("  Serial.RTS");
    serial_->setRts(true);
  } else if (handShake_ == TBxHandShake::hsDTR_DSR) {
    logLine("  Serial.DTR");
    serial_->setDtr(true);
  }
}

void TBxDevice::Desativar() {
  if (!ativo_) return;
  logLine("Desativar");
  // An exception from the hook is logged and leaves this method, so the device then still counts
  // as active.
  if (IsHookPort() && HookDesativar) logFailures([&] { HookDesativar(porta_); });
  // Only serial and TCP ports have something to close; file, parallel and spooler output is not
  // held open between writes.
  if (IsSerialPort()) {
    logLine("TryCloseSocket - Serial");
    logLine("  Serial.InstanceActive");
    if (serial_->isOpen()) {
      logLine("  Serial.CloseSocket");
      serial_->close();
    }
  } else if (IsTCPPort()) {
    logLine("TryCloseSocket - TCP");
    socket_->close();
  }
  ativo_ = false;
}

// ---- writing ----

void TBxDevice::EnviaString(std::string_view bytes) {
  logFailures([&] { enviaString(bytes); });
}

void TBxDevice::enviaString(std::string_view bytes) {
  logLine("EnviaString(" + readableBytes(bytes) + ")");
  switch (deviceType_) {
    case TBxDeviceType::dtSerial:
      enviaStringSerial(bytes);
      break;
    case TBxDeviceType::dtTCP:
      enviaStringTCP(bytes);
      break;
    case TBxDeviceType::dtRawPrinter:
      enviaStringRaw(bytes);
      break;
    case TBxDeviceType::dtHook:
      if (HookEnviaString) {
        logLine("EnviaStringHook(" + readableBytes(bytes) + ")");
        HookEnviaString(std::string(bytes));
      }
      break;
    // File and parallel ports are both handled here.
    default:
      enviaStringArquivo(bytes);
  }
}

// Pause after each chunk; file output passes false to keep it out of the log.
void TBxDevice::pausaEntreBlocos(bool registrar) const {
  if (SendBytesInterval <= 0) return;
  if (registrar) logLine("  Sleep(" + std::to_string(SendBytesInterval) + ")");
  std::this_thread::sleep_for(std::chrono::milliseconds(SendBytesInterval));
}

void TBxDevice::enviaStringSerial(std::string_view bytes) {
  logLine("EnviaStringSerial(" + readableBytes(bytes) + ")");
  // Without SendBytesCount the whole text is one chunk. With 64, 150 bytes go as 64, 64 and 22 if
  // the port accepts each chunk in full.
  const size_t chunkSize = SendBytesCount > 0 ? static_cast<size_t>(SendBytesCount) : bytes.size();
  int failures = 0;
  while (!bytes.empty()) {
    const std::string_view chunk = bytes.substr(0, chunkSize);
    logLine("  BytesToSend:" + std::to_string(chunk.size()));
    bandwidth_->waitTurn(MaxBandwidth);
    // The port may take only part of the chunk. Just the accepted bytes are charged to the
    // bandwidth limit and removed, so the rest leads the next chunk.
    const size_t accepted = serial_->write(chunk, serialTimeoutMs_);
    bandwidth_->sent(accepted, MaxBandwidth);
    if (accepted == 0) {
      logLine("  FailCount:" + std::to_string(++failures));
    } else {
      failures = 0;
      bytes.remove_prefix(accepted);
    }
    pausaEntreBlocos(true);
    // Tested after the pause, so a busy printer gets that time between attempts. Ten attempts in a
    // row without a byte accepted end the write.
    if (failures >= kMaxSerialFailures) fail("Erro ao enviar dados para a porta: " + porta_);
  }
}

void TBxDevice::enviaStringTCP(std::string_view bytes) {
  logLine("EnviaStringTCP(" + readableBytes(bytes) + ")");
  const size_t chunkSize = SendBytesCount > 0 ? static_cast<size_t>(SendBytesCount) : bytes.size();
  while (!bytes.empty()) {
    const std::string_view chunk = bytes.substr(0, chunkSize);
    bandwidth_->waitTurn(MaxBandwidth);
    // The connect timeout also serves for sending. The chunk is then counted as sent in full,
    // unlike on the serial port.
    socket_->sendAll(chunk, connectTimeoutMs_);
    bandwidth_->sent(chunk.size(), MaxBandwidth);
    bytes.remove_prefix(chunk.size());
    pausaEntreBlocos(true);
  }
}

void TBxDevice::enviaStringRaw(std::string_view bytes) {
  logLine("EnviaStringRaw(" + readableBytes(bytes) + ")");
  // Looked up for each write, so a change in the spooler's list or default printer takes effect at
  // once. The bytes go in a single call, without chunks or bandwidth cap.
  const RawPrinter printer = findRawPrinter();
  // The printer can still disappear between the lookup and the job, hence a second test.
  if (platform::printRaw(printer.name, NomeDocumento(), bytes) ==
      platform::RawJobResult::printerNotFound)
    fail(ansi("Impressora não encontrada [") + printer.name + "]");
}

void TBxDevice::enviaStringArquivo(std::string_view bytes) {
  logLine("EnviaStringArquivo(" + readableBytes(bytes) + ")");
  const std::string name = GetPrinterFileName();
  // Truncate remains for a file that does not exist yet; an existing one is appended to, so
  // successive writes build up one document.
  platform::OutputFileMode mode = platform::OutputFileMode::truncate;
  if (deviceType_ == TBxDeviceType::dtParallel)
    mode = platform::OutputFileMode::device;
  else if (deviceType_ == TBxDeviceType::dtFile && isRegularFile(name))
    mode = platform::OutputFileMode::append;
  platform::OutputFile file(name, mode);
  const size_t chunkSize = SendBytesCount > 0 ? static_cast<size_t>(SendBytesCount) : bytes.size();
  while (!bytes.empty()) {
    const std::string_view chunk = bytes.substr(0, chunkSize);
    file.write(chunk);
    bytes.remove_prefix(chunk.size());
    pausaEntreBlocos(false);
  }
  file.close();
}

// ---- reading ----

std::string TBxDevice::LeString(int timeoutMs, int count, std::string_view terminador) {
  return logFailures([&] { return leString(timeoutMs, count, terminador); });
}

std::string TBxDevice::leString(int timeoutMs, int count, std::string_view terminador) {
  logLine("LeString(" + std::to_string(timeoutMs) + ", " + std::to_string(count) + ", " +
          readableBytes(terminador) + ")");
  // Stays empty for kinds that cannot be read this way; without a hook to read from, the answer is
  // then an empty string, not an error.
  ReadSome readSome;
  if (IsSerialPort())
    readSome = [this](size_t max, int ms) { return serial_->readSome(max, ms); };
  else if (IsTCPPort())
    readSome = [this](size_t max, int ms) { return socket_->readSome(max, ms); };

  std::string answer;
  if (readSome) {
    std::optional<std::string> read;
    // A count takes precedence over the terminator on serial and TCP ports.
    if (count > 0)
      read = readCount(readSome, static_cast<size_t>(count), timeoutMs);
    else if (terminador.empty())
      read = readPacket(readSome, timeoutMs);
    else
      read = readUntil(readSome, terminador, timeoutMs);
    // No value means the time ran out, which is different from an empty answer.
    if (!read) fail("Tempo esgotado aguardando resposta da porta " + porta_);
    answer = std::move(*read);
  } else if (IsHookPort() && HookLeString) {
    answer = leStringHook(timeoutMs, count, terminador);
  }
  logLine("  " + readableBytes(answer));
  return answer;
}

std::string TBxDevice::leStringHook(int timeoutMs, int count, std::string_view terminador) {
  // One deadline covers all rounds, though each hook call is itself given the full timeout.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // Without a count the answer ends at the terminator, or is the first piece.
  const auto complete = [&](const std::string& answer) {
    if (count > 0) return answer.size() >= static_cast<size_t>(count);
    return terminador.empty();
  };
  std::string answer;
  // The hook is called at least once, even with a timeout of 0. When the deadline passes, whatever
  // has arrived is returned without an exception.
  do {
    // Without a count it asks for one byte at a time, so as not to read past the terminator: "O",
    // "K", CR, LF with terminator CR LF returns "OK".
    answer += HookLeString(std::max(count, 1), timeoutMs);
    if (!terminador.empty() && endsWith(answer, terminador)) {
      answer.resize(answer.size() - terminador.size());
      break;
    }
  } while (!complete(answer) && std::chrono::steady_clock::now() < deadline);
  return answer;
}

void TBxDevice::Limpar() {
  logFailures([&] {
    logLine("Limpar");
    // Input is discarded only on an open connection; on other ports the call does nothing but log.
    if (IsSerialPort() && serial_->isOpen())
      serial_->purge();
    else if (IsTCPPort() && socket_->isConnected())
      socket_->discardPending();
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
    if (printers.names.empty()) fail(ansi("Erro Nenhuma impressora Padrão foi detectada"));
    // The spooler may report no default as a negative index; the first printer in the list is used
    // then.
    index = std::max(printers.defaultIndex, 0);
  } else {
    // The exact name is searched through the whole list first, so it wins over a share match that
    // comes earlier.
    auto found = std::find(printers.names.begin(), printers.names.end(), name);
    if (found == printers.names.end())
      found = std::find_if(printers.names.begin(), printers.names.end(),
                           [&](const std::string& printer) { return sameShare(printer, name); });
    if (found == printers.names.end()) fail(ansi("Impressora não encontrada [") + name + "]");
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
