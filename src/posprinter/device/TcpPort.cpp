#include "posprinter/device/TcpPort.h"

namespace bobinix {
namespace {

constexpr std::string_view kDefaultTcpPort = "9100";

}  // namespace

void TcpPort::open() {
  const std::string address = porta().substr(4);
  const size_t colon = address.find(':');
  const std::string host = address.substr(0, colon);
  std::string port = colon == std::string::npos ? "" : address.substr(colon + 1, 5);
  if (port.empty()) port = kDefaultTcpPort;
  socket_.close();
  log("  Socket.Connect(" + host + ", " + port + ")");
  resetTimeout();
  socket_.connect(host, port, portTimeoutMs());
  socket_.discardPending();
}

// The job is done only when the printer took all of it.
void TcpPort::close() {
  log("TryCloseSocket - TCP");
  socket_.finish(portTimeoutMs());
}

void TcpPort::write(std::string_view bytes, const ChunkedSend& chunks) {
  logBytes("EnviaStringTCP", bytes);
  const auto writeChunk = [&](std::string_view chunk) {
    return paced([&] {
      socket_.sendAll(chunk, portTimeoutMs());
      return chunk.size();
    });
  };
  chunks.send(bytes, writeChunk, ChunkedSend::Pauses::logged);
}

std::string TcpPort::readSome(size_t maxBytes, int timeoutMs) {
  return socket_.readSome(maxBytes, timeoutMs);
}

}  // namespace bobinix
