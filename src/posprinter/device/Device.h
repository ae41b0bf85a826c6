#pragma once

// The driver's output port: a port name typed by the user becomes a file, a
// serial port, a parallel port, a TCP printer, a spooler queue taking raw
// bytes or a hook to an outside library, all used through one set of
// operations.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "posprinter/device/OutputPort.h"

namespace bobinix {

enum class TBxDeviceType { dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook };
enum class TBxSerialParity { pNone, pOdd, pEven, pMark, pSpace };
enum class TBxSerialStop { s1, s1eMeio, s2 };
enum class TBxHandShake { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };

// The four operations of a hook port, routed to an outside library.
using TBxHookAtivar = std::function<void(const std::string& porta, const std::string& parametros)>;
using TBxHookDesativar = std::function<void(const std::string& porta)>;
using TBxHookEnviaString = std::function<void(const std::string& dados)>;
// Returns what arrived, at most numBytes bytes, waiting up to timeoutMs.
using TBxHookLeString = std::function<std::string(int numBytes, int timeoutMs)>;

class TBxDevice final : private ChunkedSend {
 public:
  TBxDevice();
  ~TBxDevice();
  TBxDevice(const TBxDevice&) = delete;
  TBxDevice& operator=(const TBxDevice&) = delete;

  // Serial settings; a change is applied at once when the serial port is open.
  int Baud() const { return baud_; }
  void SetBaud(int value);  // 50..4000000
  int Data() const { return data_; }
  void SetData(int value);  // 5..8
  TBxSerialParity Parity() const { return parity_; }
  void SetParity(TBxSerialParity value);
  TBxSerialStop Stop() const { return stop_; }
  void SetStop(TBxSerialStop value);
  TBxHandShake HandShake() const { return handShake_; }
  void SetHandShake(TBxHandShake value);
  bool SoftFlow() const { return softFlow_; }  // mirrors hsXON_XOFF
  void SetSoftFlow(bool value);
  bool HardFlow() const { return hardFlow_; }  // mirrors hsRTS_CTS
  void SetHardFlow(bool value);

  // Bytes per second cap of the serial port or TCP socket (0 = none).
  int MaxBandwidth = 0;
  // Bytes per write chunk (0 = all at once) and the pause in ms after each
  // chunk, for every kind but spooler and hook.
  int SendBytesCount = 0;
  int SendBytesInterval = 0;
  // Seconds; serial deadlock and TCP connect timeout when the port is opened.
  int TimeOut = 3;
  // The device's log file; empty = no log.
  std::string ArqLOG;

  TBxHookAtivar HookAtivar;
  TBxHookDesativar HookDesativar;
  TBxHookEnviaString HookEnviaString;
  TBxHookLeString HookLeString;

  // Spooler job name; "TBxDevice" when empty. Stored trimmed.
  std::string NomeDocumento() const;
  void SetNomeDocumento(std::string_view value);

  const std::string& Porta() const { return porta_; }
  // Raises while Ativo; "LPT.."/"COM.." are stored upper-cased.
  void SetPorta(std::string_view value);
  TBxDeviceType DeviceType() const { return deviceType_; }
  // Serves Porta through this port instead of the one its name chose (tests
  // put a MemoryPort here); the kind stays the name's, and the next change
  // of Porta chooses again. Raises while Ativo.
  void SetOutputPort(std::unique_ptr<OutputPort> port);
  bool Ativo() const { return ativo_; }

  bool IsFilePort() const { return deviceType_ == TBxDeviceType::dtFile; }
  bool IsSerialPort() const { return deviceType_ == TBxDeviceType::dtSerial; }
  bool IsTCPPort() const { return deviceType_ == TBxDeviceType::dtTCP; }
  bool IsHookPort() const { return deviceType_ == TBxDeviceType::dtHook; }

  void Ativar();
  // Ativar again within one print (a port opened for each send): a file
  // keeps what was sent to it since Ativar.
  void Reabrir();
  void Desativar();
  void EnviaString(std::string_view bytes);
  // count > 0: exactly count bytes; else without terminator: one packet;
  // else up to the terminator (not included). On a port that answers
  // (serial, TCP) an answer not complete within timeoutMs raises
  // EBxDeviceException; other ports answer nothing.
  std::string LeString(int timeoutMs = 0, int count = 0, std::string_view terminador = {});
  // Discards pending input.
  void Limpar();

  void SetTimeOutMilissegundos(int ms);
  int TimeOutMilissegundos() const;

  // The serial parameters: "BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= ...".
  std::string DeviceToString();
  // Index in the spooler's printer list of the printer named by Porta.
  int GetPrinterRawIndex();
  // Porta without a leading "FILE:", mapped to the system's device names.
  std::string GetPrinterFileName() const;
  TBxDeviceType DeduzirTipoPorta(std::string_view porta);

 private:
  // Ports write to the device's log and, from inside its operations, call
  // the parts of them that leave the logging of errors to the operation.
  friend class DevicePort;

  struct RawPrinter {
    int index;
    std::string name;
  };

  void logLine(std::string_view message) const;
  // "OPERATION(bytes)", the bytes made readable only when there is a log:
  // for a long document that costs more than sending them.
  void logBytes(std::string_view operation, std::string_view bytes) const;
  template <class Action>
  decltype(auto) logFailures(Action&& action);

  void ativar(bool reabrindo);
  void enviaString(std::string_view bytes);
  // The one loop the ports write their chunks through.
  void send(std::string_view bytes, const WriteChunk& write, Pauses pauses) const override;
  void pausaEntreBlocos(Pauses pauses) const;
  std::string leString(int timeoutMs, int count, std::string_view terminador);
  RawPrinter findRawPrinter();

  int baud_ = 9600;
  int data_ = 8;
  TBxSerialParity parity_ = TBxSerialParity::pNone;
  TBxSerialStop stop_ = TBxSerialStop::s1;
  TBxHandShake handShake_ = TBxHandShake::hsNenhum;
  bool softFlow_ = false;
  bool hardFlow_ = false;
  std::string nomeDocumento_;
  std::string porta_;
  TBxDeviceType deviceType_ = TBxDeviceType::dtNenhum;
  bool ativo_ = false;
  std::unique_ptr<OutputPort> port_;
};

}  // namespace bobinix
