/*
 * A background thread accepts one connection at a time and records its reads, while the test's
 * thread asks for the results or sends replies. mutex_ guards connections_ and open_, and changed_
 * is notified when a connection opens and when it ends. Indexes follow the order of acceptance,
 * from 0.
 */
#include "LoopbackListener.h"

#include <stdexcept>

namespace bobinix::test {
namespace {

// Bounds each wait for a connection or for data, so the loops look at stopping_ again soon.
constexpr int kPollMs = 20;

}  // namespace

LoopbackListener::LoopbackListener() {
  // Port "0" lets the system pick a free one. The thread starts last because it uses the listener
  // at once.
  listener_.listen("127.0.0.1", "0");
  port_ = listener_.port();
  thread_ = std::thread([this] { serve(); });
}

LoopbackListener::~LoopbackListener() {
  stopping_ = true;
  thread_.join();
}

void LoopbackListener::serve() {
  while (!stopping_) {
    if (const auto connection = listener_.accept(kPollMs)) serveConnection(*connection);
  }
}

void LoopbackListener::serveConnection(platform::TcpConnection& connection) {
  size_t index;
  {
    std::lock_guard lock(mutex_);
    connections_.emplace_back();
    index = connections_.size() - 1;
    open_ = &connection;
  }
  changed_.notify_all();
  while (!stopping_) {
    const std::optional<std::string> got = connection.read(kPollMs);
    // No value means the connection has ended; an empty string only means that nothing came within
    // the poll.
    if (!got) break;
    if (got->empty()) continue;
    std::lock_guard lock(mutex_);
    connections_[index].bytes += *got;
    connections_[index].reads.push_back(got->size());
  }
  {
    std::lock_guard lock(mutex_);
    connections_[index].closed = true;
    // Cleared under the lock before serve() destroys the connection, so reply() cannot find a dead
    // pointer.
    open_ = nullptr;
  }
  changed_.notify_all();
}

std::string LoopbackListener::received(size_t index, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout,
                         [&] { return connections_.size() > index && connections_[index].closed; }))
    throw std::runtime_error("connection " + std::to_string(index) + " did not arrive and close");
  return connections_[index].bytes;
}

std::vector<size_t> LoopbackListener::readSizes(size_t index) {
  std::lock_guard lock(mutex_);
  return connections_.at(index).reads;
}

void LoopbackListener::reply(const std::string& bytes, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [&] { return open_ != nullptr; }))
    throw std::runtime_error("no connection to reply to");
  // Holding the lock while sending keeps serveConnection from ending the connection meanwhile.
  open_->sendAll(bytes, static_cast<int>(timeout.count()));
}

}  // namespace bobinix::test
