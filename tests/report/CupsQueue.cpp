/*
 * Registers a queue with the CUPS scheduler through lpadmin and removes it on destruction, so that
 * jobs sent to it meanwhile reach the loopback listener's port.
 */
#include "report/CupsQueue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "report/ReportTesting.h"

namespace bobinix::report::test {

// The process id keeps test programs running at once from sharing a queue.
CupsQueue::CupsQueue(const bobinix::test::LoopbackListener& printer)
    : name_("bobinix_relatorio_" + std::to_string(::getpid())) {
  // 2>&1 brings lpadmin's own error message into the exception.
  const CommandResult added = runCommand("lpadmin -p " + name_ + " -E -v socket://127.0.0.1:" +
                                         std::to_string(printer.port()) + " 2>&1");
  if (added.status != 0) throw std::runtime_error("lpadmin: " + added.output);
}

CupsQueue::~CupsQueue() {
  runCommand("lpadmin -x " + name_);
}

void CupsQueue::expectScheduler() {
  if (runCommand("lpstat -r").output.find("scheduler is running") == std::string::npos)
    GTEST_FAIL() << "O agendador CUPS nao esta no ar; rode scripts/start-cups.sh antes dos testes.";
}

}  // namespace bobinix::report::test
