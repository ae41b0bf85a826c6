#pragma once

// A receipt printer on a serial port: the monitor opens the terminal side
// of a pseudo-terminal pair, the test reads the other side. While the test
// does not read, the monitor's writes stop once the pair's buffer is full.

#include <chrono>
#include <string>

namespace bobinix::test {

class TerminalImpressora {
 public:
  TerminalImpressora();
  ~TerminalImpressora();
  TerminalImpressora(const TerminalImpressora&) = delete;
  TerminalImpressora& operator=(const TerminalImpressora&) = delete;

  const std::string& Porta() const { return porta_; }
  // What arrives until `quantidade` bytes came, or nothing more came for the
  // pause after the first byte; at most the limit in all.
  std::string Receber(size_t quantidade, std::chrono::milliseconds pausa,
                      std::chrono::seconds limite = std::chrono::seconds(20)) const;
  // Whether bytes wait to be read, within the limit.
  bool ChegouAlgo(std::chrono::seconds limite) const;

 private:
  int fd_ = -1;
  int terminal_ = -1;
  std::string porta_;
};

}  // namespace bobinix::test
