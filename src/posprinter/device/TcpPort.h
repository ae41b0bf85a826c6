#pragma once

#include <string>
#include <string_view>

#include "platform/TcpSocket.h"
#include "posprinter/device/StreamPort.h"

namespace bobinix {

// A network printer, "TCP:host[:port]" (port 9100 when none is given),
// connected from Ativar to Desativar. Its timeout bounds the connection and
// a send the printer takes nothing of.
class TcpPort final : public StreamPort {
 public:
  explicit TcpPort(TBxDevice& device) : StreamPort(device, 0) {}

  void open() override;
  void close() override;
  void write(std::string_view bytes, const ChunkedSend& chunks) override;
  void purge() override { socket_.discardPending(); }

 private:
  std::string readSome(size_t maxBytes, int timeoutMs) override;

  platform::TcpSocket socket_;
};

}  // namespace bobinix
