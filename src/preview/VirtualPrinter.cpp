#include "preview/VirtualPrinter.h"

#include <chrono>
#include <utility>

#include "base/Errors.h"
#include "platform/StopSignal.h"

namespace bobinix::preview {
namespace {

using Clock = std::chrono::steady_clock;

// How often a stop request is looked for.
constexpr int kPollMs = 100;
// A sender that keeps the connection open (the monitor does, between jobs)
// has finished a job when it has been quiet this long.
constexpr auto kJobPause = std::chrono::milliseconds(1000);
constexpr int kAnswerTimeoutMs = 2000;

}  // namespace

VirtualPrinter::VirtualPrinter(VirtualPrinterOptions options, Report report)
    : options_(std::move(options)), report_(std::move(report)), folder_(options_.folder) {}

int VirtualPrinter::Listen() {
  listener_.listen(options_.host, options_.port);
  return listener_.port();
}

void VirtualPrinter::Serve() {
  while (!platform::stopRequested()) {
    const auto connection = listener_.accept(kPollMs);
    if (!connection) continue;
    try {
      ServeConnection(*connection);
    } catch (const Exception& error) {
      report_(error.what());
    }
  }
}

void VirtualPrinter::ServeConnection(platform::TcpConnection& connection) {
  StatusResponder responder(options_.state);
  std::string job;
  auto lastData = Clock::now();
  while (!platform::stopRequested()) {
    const std::optional<std::string> data = connection.read(kPollMs);
    if (!data) break;  // the sender closed the connection
    if (data->empty()) {
      if (!job.empty() && Clock::now() - lastData >= kJobPause) Finish(job);
      continue;
    }
    lastData = Clock::now();
    if (const std::string answer = responder.Answer(*data); !answer.empty()) {
      connection.sendAll(answer, kAnswerTimeoutMs);
    }
    job += *data;
  }
  Finish(job);
}

// Connections that only asked for the status leave no job.
void VirtualPrinter::Finish(std::string& job) {
  const std::string bytes = std::exchange(job, {});
  if (StatusResponder::OnlyRequests(bytes)) return;
  const ReceiptPreview preview = RenderReceipt(bytes, options_.preview);
  report_("Trabalho recebido (" + std::to_string(bytes.size()) +
          " bytes): " + folder_.Save(bytes, preview));
}

}  // namespace bobinix::preview
