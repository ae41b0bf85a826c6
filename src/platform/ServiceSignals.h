#pragma once

// The signals that stop a service (SIGTERM, SIGINT) or make it read its
// settings again (SIGHUP). They are held back while the program works and
// taken only while it waits, so none can cut a job short.

#include <chrono>

namespace bobinix::platform {

enum class ProcessSignal { none, stop, reload };

class ServiceSignals {
 public:
  // Holds the signals back from here on. Create it before any thread.
  ServiceSignals();
  ~ServiceSignals();
  ServiceSignals(const ServiceSignals&) = delete;
  ServiceSignals& operator=(const ServiceSignals&) = delete;

  // Waits up to the timeout for one of the signals.
  ProcessSignal wait(std::chrono::milliseconds timeout);
};

}  // namespace bobinix::platform
