/*
 * Sends reports through a running CUPS scheduler to a listener that takes the printer's place, and
 * examines the bytes that arrive. A CupsQueue is built on the fixture's listener, printReport
 * submits the job to it by name or as the default, and received() then waits for the document. The
 * preview and missing-printer tests build no queue and check only the error.
 */
#include "report/PrinterOutput.h"

#include <chrono>
#include <cstdlib>

#include "base/Ansi.h"
#include "posprinter/device/LoopbackListener.h"
#include "report/CupsQueue.h"
#include "report/ReportError.h"
#include "report/ReportTesting.h"
#include "report/SampleReport.h"

namespace bobinix::report {
namespace {

using namespace std::chrono_literals;

// Upper limit for a job to pass through the scheduler, which may deliver it after printReport has
// returned.
constexpr auto kJobTimeout = 30s;

class PrinterOutput : public test::ReportTest {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so a stopped scheduler is reported
  // at once and not as a timeout.
  void SetUp() override {
    const test::CommandResult scheduler = test::runCommand("lpstat -r");
    if (scheduler.output.find("scheduler is running") == std::string::npos)
      GTEST_FAIL()
          << "O agendador CUPS nao esta no ar; rode scripts/start-cups.sh antes dos testes.";
  }

  bobinix::test::LoopbackListener printer_;
};

TEST_F(PrinterOutput, AReportPrintedByPrinterNameReachesThePrinter) {
  const test::CupsQueue queue(printer_);
  test::SampleReport sample;
  EXPECT_TRUE(printReport(sample.report.prepare(), {queue.name(), 1, false}));

  const std::string job = printer_.received(0, kJobTimeout);
  // Asserted, because the checks below make sense only on a PDF that came through the queue
  // unconverted.
  ASSERT_EQ(job.substr(0, 5), "%PDF-");
  const std::string text = test::pdfToText(QByteArray::fromStdString(job));
  EXPECT_NE(text.find("LOJA DE TESTE LTDA"), std::string::npos) << text;
  EXPECT_NE(text.find("Projeto Bobinix"), std::string::npos) << text;
  EXPECT_NEAR(test::pdfPageSizeMm(QByteArray::fromStdString(job)).first, 80, 0.36 / 2);
  EXPECT_EQ(test::pdfInfoField(QByteArray::fromStdString(job), "Title"), "Amostra");
}

TEST_F(PrinterOutput, EveryCopyReachesThePrinter) {
  const test::CupsQueue queue(printer_);
  test::SampleReport sample;
  EXPECT_TRUE(printReport(sample.report.prepare(), {queue.name(), 2, false}));
  // A queue without a driver leaves the copies to its backend, which sends
  // the document once for each.
  const std::string job = printer_.received(0, kJobTimeout);
  size_t documents = 0;
  // A document begins with this mark, so counting it counts the copies; at + 1 steps past the one
  // just found.
  for (size_t at = job.find("%PDF-"); at != std::string::npos; at = job.find("%PDF-", at + 1))
    ++documents;
  EXPECT_EQ(documents, 2u);
}

TEST_F(PrinterOutput, WithoutANameTheDefaultPrinterPrints) {
  const test::CupsQueue queue(printer_);
  ::setenv("LPDEST", queue.name().c_str(), 1);
  test::SampleReport sample;
  // LPDEST names the default destination for CUPS. The result is kept so that the variable is
  // cleared before anything is checked.
  const bool printed = printReport(sample.report.prepare(), {});
  ::unsetenv("LPDEST");
  EXPECT_TRUE(printed);
  EXPECT_EQ(printer_.received(0, kJobTimeout).substr(0, 5), "%PDF-");
}

TEST_F(PrinterOutput, WithoutADisplayTheDialogIsSkippedAndTheReportPrints) {
  const test::CupsQueue queue(printer_);
  test::SampleReport sample;
  EXPECT_TRUE(printReport(sample.report.prepare(), {queue.name(), 1, true}));
  EXPECT_EQ(printer_.received(0, kJobTimeout).substr(0, 5), "%PDF-");
}

TEST_F(PrinterOutput, APreviewNeedsADisplay) {
  test::SampleReport sample;
  EXPECT_THROW(showPreview(sample.report.prepare(), {}), EReportError);
}

TEST_F(PrinterOutput, AMissingPrinterIsNamedInTheError) {
  test::SampleReport sample;
  try {
    printReport(sample.report.prepare(), {"BOBINIX_SEM_FILA", 1, false});
    FAIL() << "printed on a printer that does not exist";
  } catch (const EReportError& error) {
    // The message is in the ANSI code page, where ã is one byte, so the literal is converted
    // before the comparison.
    EXPECT_EQ(std::string(error.what()), ansi("Impressora não encontrada [BOBINIX_SEM_FILA]"));
  }
}

}  // namespace
}  // namespace bobinix::report
