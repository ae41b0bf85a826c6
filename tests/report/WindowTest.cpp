// The windows a person answers: the preview and the print dialog, on a
// virtual X display of the test's own.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "posprinter/device/LoopbackListener.h"
#include "report/CupsQueue.h"
#include "report/Label.h"
#include "report/PrinterOutput.h"
#include "report/QtApplication.h"
#include "report/Report.h"
#include "report/ReportTesting.h"
#include "report/SampleReport.h"

namespace bobinix::report {
namespace {

using namespace std::chrono_literals;

// Starts Xvfb on a display it picks itself; the server gets SIGTERM when
// this process ends. The display's number, or an empty text on failure.
std::string startVirtualDisplay() {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::close(pipeFds[0]);
    const std::string fd = std::to_string(pipeFds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
             "1024x768x24", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  std::string display;
  pollfd ready{pipeFds[0], POLLIN, 0};
  char c;
  while (child > 0 && ::poll(&ready, 1, 10000) > 0 && ::read(pipeFds[0], &c, 1) == 1 && c != '\n')
    display += c;
  ::close(pipeFds[0]);
  return display;
}

class Windows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string display = startVirtualDisplay();
    ASSERT_FALSE(display.empty()) << "Xvfb nao iniciou";
    ::setenv("DISPLAY", (":" + display).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ensureQtApplication();
  }

  // Runs `answer` on the modal window of type W once it is up, inside its
  // own event loop, as a person at the screen would.
  template <class W, class F>
  static void whenShown(F answer) {
    QTimer::singleShot(0, [answer] {
      auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      answer(*window);
    });
  }
};

TEST_F(Windows, ThePreviewShowsEveryPageOfTheReport) {
  Report report;
  report.paper = {74, 40};
  report.main().data.rowCount = 3;
  report.addDetail(140).add<Label>("PAGINA", QRectF(0, 0, 100, 14));
  const PreparedReport prepared = report.prepare();
  ASSERT_EQ(prepared.pages.size(), 3u);

  int pagesShown = -1;
  whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& window) {
    pagesShown = window.findChild<QPrintPreviewWidget*>()->pageCount();
    window.reject();
  });
  showPreview(prepared, {});
  EXPECT_EQ(pagesShown, 3);
}

TEST_F(Windows, CancellingThePrintDialogPrintsNothing) {
  test::CupsQueue::expectScheduler();
  bobinix::test::LoopbackListener printer;
  const test::CupsQueue queue(printer);
  test::SampleReport sample;
  bool asked = false;
  whenShown<QPrintDialog>([&](QPrintDialog& dialog) {
    asked = true;
    dialog.reject();
  });
  EXPECT_FALSE(printReport(sample.report.prepare(), {queue.name(), 1, true}));
  EXPECT_TRUE(asked);
  EXPECT_THROW(printer.received(0, 2s), std::exception);
}

TEST_F(Windows, AcceptingThePrintDialogPrints) {
  test::CupsQueue::expectScheduler();
  bobinix::test::LoopbackListener printer;
  const test::CupsQueue queue(printer);
  test::SampleReport sample;
  whenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
  EXPECT_TRUE(printReport(sample.report.prepare(), {queue.name(), 1, true}));
  EXPECT_EQ(printer.received(0, 30s).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace bobinix::report
