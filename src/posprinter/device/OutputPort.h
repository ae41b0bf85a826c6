#pragma once

// One kind of destination behind the device: a file, a parallel or serial
// port, a TCP printer, a spooler queue, a hook library, or memory in tests.
// The device picks one when its port is set and then uses only this.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

// Writes one chunk and returns how many of its bytes the port took (0:
// none, this time).
using WriteChunk = std::function<size_t(std::string_view chunk)>;

// The device's one loop for ports that take their bytes in chunks.
class ChunkedSend {
 public:
  enum class Pauses { logged, unlogged };
  static constexpr int kMaxFailedWrites = 10;

  // SendBytesCount bytes at a time (all when 0), each chunk starting after
  // what the port took; a pause of SendBytesInterval ms after each attempt;
  // ten attempts in a row that take nothing raise "Erro ao enviar dados para
  // a porta: ...".
  virtual void send(std::string_view bytes, const WriteChunk& write, Pauses pauses) const = 0;

 protected:
  ~ChunkedSend() = default;
};

class OutputPort {
 public:
  virtual ~OutputPort() = default;

  // Ativar and Desativar.
  virtual void open() = 0;
  // Reabrir: opened again within one print, as a port opened for each send
  // is; what the earlier sends left there stays.
  virtual void reopen() { open(); }
  virtual void close() {}
  // EnviaString.
  virtual void write(std::string_view bytes, const ChunkedSend& chunks) = 0;
  // LeString: count > 0, exactly count bytes; else without a terminator,
  // what arrives first; else up to the terminator (left out). Nothing when
  // the answer is not complete within timeoutMs; empty from a port that
  // cannot answer.
  virtual std::optional<std::string> read(int /*timeoutMs*/, int /*count*/,
                                          std::string_view /*terminator*/) {
    return std::string();
  }
  // Limpar: drops input that is waiting.
  virtual void purge() {}
  // A serial setting changed.
  virtual void settingsChanged() {}

  // SetTimeOutMilissegundos: a port with a timeout of its own keeps ms and
  // gives what TimeOut becomes; the others give ms itself.
  virtual int setTimeoutMs(int ms) { return ms; }
  // That timeout read back; nothing when the port has none (TimeOut stands).
  virtual std::optional<int> timeoutMs() const { return std::nullopt; }
};

}  // namespace bobinix
