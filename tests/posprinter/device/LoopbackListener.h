#pragma once

// A network printer on 127.0.0.1 for the tests: accepts connections one after
// the other and keeps what each one sent, read by read.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/TcpListener.h"

namespace bobinix::test {

class LoopbackListener {
 public:
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int port() const { return port_; }

  // What the index-th connection sent, once the peer has closed it; throws
  // when that does not happen within the timeout.
  std::string received(size_t index, std::chrono::milliseconds timeout);
  // The size of each read of the index-th connection (after received()).
  std::vector<size_t> readSizes(size_t index);
  // Sends to the connection open now, waiting for one to be accepted.
  void reply(const std::string& bytes, std::chrono::milliseconds timeout);

 private:
  struct Connection {
    std::string bytes;
    std::vector<size_t> reads;
    bool closed = false;
  };

  void serve();
  void serveConnection(platform::TcpConnection& connection);

  platform::TcpListener listener_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Connection> connections_;
  platform::TcpConnection* open_ = nullptr;
  std::thread thread_;
};

}  // namespace bobinix::test
