#include <cups/cups.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "LoopbackListener.h"
#include "base/Ansi.h"
#include "format/Strings.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using namespace std::chrono_literals;

// Far longer than a direct socket needs, because a job first waits for the scheduler and its
// backend process.
constexpr auto kJobTimeout = 30s;

// Runs a command and gives its exit status and output.
std::pair<int, std::string> run(const std::string& command) {
  // Error text is merged into the output, so a failed command explains itself. Lines over 255
  // characters arrive in pieces and are joined again. The status is in the wait format of pclose
  // (exit code 1 arrives as 256), so compare it with 0 and nothing else.
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  return {::pclose(pipe), output};
}

// A raw queue of the real CUPS scheduler whose printer is a loopback listener.
class RawQueue {
 public:
  explicit RawQueue(const test::LoopbackListener& printer) {
    static int count = 0;
    // The process id keeps parallel test runs apart and the counter keeps queues of one run apart;
    // the first queue ends in _1.
    name_ = "bobinix_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
    // No -m: a queue without a driver passes jobs on untouched (CUPS 2.4
    // warns that "-m raw" is going away).
    const auto [status, output] =
        run("lpadmin -p " + name_ + " -E -v socket://127.0.0.1:" + std::to_string(printer.port()));
    if (status != 0) throw std::runtime_error("lpadmin failed: " + output);
  }
  // Runs only if the constructor finished, so a queue that lpadmin refused is not deleted here. A
  // copy would delete the same queue twice, hence the deleted copy operations.
  ~RawQueue() { run("lpadmin -x " + name_); }
  RawQueue(const RawQueue&) = delete;
  RawQueue& operator=(const RawQueue&) = delete;

  const std::string& name() const { return name_; }

  std::vector<std::string> jobTitles() const {
    cups_job_t* jobs = nullptr;
    // Finished jobs are included, since a job may be done before the query. If the query fails the
    // count is -1, the loop is skipped and the list is empty. Titles are copied out before the job
    // array is freed.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name_.c_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i) titles.push_back(jobs[i].title);
    cupsFreeJobs(count, jobs);
    return titles;
  }

 private:
  std::string name_;
};

class Spooler : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the status and the text must agree. A fatal failure in SetUp keeps the test body from
    // running, so a stopped scheduler gives one clear message instead of a timeout.
    const auto [status, output] = run("lpstat -r");
    if (status != 0 || output.find("scheduler is running") == std::string::npos)
      GTEST_FAIL() << "O agendador CUPS nao esta no ar (lpstat -r: " << output
                   << "); rode scripts/start-cups.sh antes dos testes.";
  }

  test::LoopbackListener printer_;
};

TEST_F(Spooler, EachWriteIsOneRawJobThatReachesThePrinterUntouched) {
  const RawQueue queue(printer_);
  std::string first = "\x1B@Bobinix\r\n";
  // Covers all 256 byte values, so a filter that changed line ends, stopped at NUL or recoded high
  // bytes would show.
  for (int value = 0; value < 256; ++value) first += static_cast<char>(value);
  TBxDevice device;
  device.SetNomeDocumento("Cupom 123");
  device.SetPorta("RAW:" + queue.name());
  device.Ativar();
  device.EnviaString(first);
  device.EnviaString(std::string("\x1D\x56\x00", 3));
  device.Desativar();

  EXPECT_EQ(printer_.received(0, kJobTimeout), first);
  EXPECT_EQ(printer_.received(1, kJobTimeout), std::string("\x1D\x56\x00", 3));
  EXPECT_EQ(queue.jobTitles(), (std::vector<std::string>{"Cupom 123", "Cupom 123"}));
}

TEST_F(Spooler, AQueueIsFoundByItsNameOrAsASharedPrinter) {
  const RawQueue queue(printer_);
  // The second name is a share path with the queue in capitals, so the lookup has to drop the
  // server part and ignore case.
  const std::string names[] = {queue.name(), "\\\\caixa1\\" + upperAnsi(queue.name())};
  for (size_t i = 0; i < std::size(names); ++i) {
    TBxDevice device;
    device.SetPorta(names[i]);
    // The type is already known after SetPorta, before the port is opened, and without the RAW:
    // prefix.
    EXPECT_EQ(device.DeviceType(), TBxDeviceType::dtRawPrinter) << names[i];
    device.Ativar();
    device.EnviaString("job " + std::to_string(i));
    // Waiting here before the next round keeps job i on connection i.
    EXPECT_EQ(printer_.received(i, kJobTimeout), "job " + std::to_string(i));
  }
}

TEST_F(Spooler, StarPrintsOnTheCurrentPrinter) {
  // LPDEST names the default destination for CUPS clients, so it must be set before the device
  // resolves "*".
  const RawQueue queue(printer_);
  ::setenv("LPDEST", queue.name().c_str(), 1);
  TBxDevice device;
  device.SetPorta("*");
  device.Ativar();
  device.EnviaString("padrao");
  EXPECT_EQ(printer_.received(0, kJobTimeout), "padrao");
}

TEST_F(Spooler, AMissingPrinterIsNamedInTheError) {
  TBxDevice device;
  device.SetPorta("RAW:BOBINIX_SEM_FILA");
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.Ativar(); }),
            ansi("Impressora não encontrada [BOBINIX_SEM_FILA]"));
  EXPECT_FALSE(device.Ativo());
}

TEST_F(Spooler, StarWithNoPrinterAtAll) {
  // A spooler address where nobody answers lists no printer.
  ::setenv("CUPS_SERVER", "/bobinix/sem/cups.sock", 1);
  TBxDevice device;
  device.SetPorta("*");
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.Ativar(); }),
            ansi("Erro Nenhuma impressora Padrão foi detectada"));
}

}  // namespace
}  // namespace bobinix
