/*
 * Runs a small TCP server on the loopback address in a thread of its own, handling one connection
 * at a time. That thread appends what it reads to connections_ under mutex_, and signals changed_
 * when a connection opens or closes. The test's thread waits on changed_ in received() and
 * reply(), so it needs no sleeps of its own.
 */
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace bobinix::test {
namespace {

// Limits each wait, so an idle serving thread looks at stopping_ again after about 20 ms.
constexpr int kPollMs = 20;

// Also true on a hang-up or error, which poll reports unasked; the recv that follows then sees the
// end of the connection.
bool readable(int fd) {
  pollfd pfd{fd, POLLIN, 0};
  return ::poll(&pfd, 1, kPollMs) > 0;
}

}  // namespace

// The port is left at 0 so the system picks a free one, and getsockname reads back which. The
// thread starts last, when the descriptor it uses is ready.
LoopbackListener::LoopbackListener() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listenFd_, 4) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("loopback listener cannot listen");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LoopbackListener::~LoopbackListener() {
  // The flag must be set before the join, or the thread would not end; the socket is closed after
  // it, since the thread polls it until then.
  stopping_ = true;
  thread_.join();
  ::close(listenFd_);
}

void LoopbackListener::serve() {
  while (!stopping_) {
    if (!readable(listenFd_)) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) serveConnection(fd);
  }
}

void LoopbackListener::serveConnection(int fd) {
  size_t index;
  {
    std::lock_guard lock(mutex_);
    connections_.emplace_back();
    // Connections are numbered in order of arrival, from 0, and received() takes the same number.
    index = connections_.size() - 1;
    openFd_ = fd;
  }
  changed_.notify_all();
  char buffer[65536];
  while (!stopping_) {
    if (!readable(fd)) continue;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    // Zero means the peer closed its side, a negative value an error; either ends the connection.
    if (got <= 0) break;
    std::lock_guard lock(mutex_);
    connections_[index].bytes.append(buffer, static_cast<size_t>(got));
    connections_[index].reads.push_back(static_cast<size_t>(got));
  }
  {
    std::lock_guard lock(mutex_);
    connections_[index].closed = true;
    // Cleared under the lock that also covers the close, so reply(), which sends while holding it,
    // cannot use a closed descriptor.
    openFd_ = -1;
    ::close(fd);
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
  // An index that has not arrived makes at() throw std::out_of_range.
  return connections_.at(index).reads;
}

void LoopbackListener::reply(const std::string& bytes, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [&] { return openFd_ >= 0; }))
    throw std::runtime_error("no connection to reply to");
  // MSG_NOSIGNAL turns a send to a closed peer into an error instead of a signal that would end
  // the test program. A partial send counts as a failure too.
  if (::send(openFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("reply not sent");
}

}  // namespace bobinix::test
