#pragma once

// A queue of the real CUPS scheduler whose printer is a loopback listener.
// Without a driver it hands the printer the document Qt sends: a PDF.

#include <string>

#include "posprinter/device/LoopbackListener.h"

namespace bobinix::report::test {

class CupsQueue {
 public:
  explicit CupsQueue(const bobinix::test::LoopbackListener& printer);
  ~CupsQueue();
  CupsQueue(const CupsQueue&) = delete;
  CupsQueue& operator=(const CupsQueue&) = delete;

  const std::string& name() const { return name_; }

  // Fails the test when the scheduler is not running.
  static void expectScheduler();

 private:
  std::string name_;
};

}  // namespace bobinix::report::test
