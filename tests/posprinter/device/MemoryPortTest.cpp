/*
 * Drives a device, and once the whole driver, against a port in memory that records writes and
 * plays back queued answers. memoryPrinterOn puts it in place of the port chosen by name, and the
 * device owns it from then on. This lets the tests limit how much a write takes, make it take
 * nothing or leave a query unanswered, and then compare the exact writes, log lines and errors.
 */
#include "posprinter/device/MemoryPort.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "DeviceLog.h"
#include "base/Ansi.h"
#include "platform/Files.h"
#include "posprinter/PosPrinter.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using Lines = std::vector<std::string>;

constexpr size_t kAll = std::numeric_limits<size_t>::max();

// A printer in memory behind the port named COM1.
MemoryPort& memoryPrinterOn(TBxDevice& device) {
  // The name comes first, since setting a new one chooses its own port again. It also appears in
  // the error messages.
  device.SetPorta("COM1");
  auto port = std::make_unique<MemoryPort>();
  // Taken before ownership moves to the device; the reference is valid only while the device keeps
  // this port.
  MemoryPort& printer = *port;
  device.SetOutputPort(std::move(port));
  return printer;
}

// Picks the messages that start with the prefix, in log order, so a test can ignore the rest of
// the log.
Lines logged(const test::TempDir& dir, std::string_view prefix) {
  Lines lines;
  for (const std::string& line : test::deviceLogMessages(dir / "device.log"))
    if (line.starts_with(prefix)) lines.push_back(line);
  return lines;
}

TEST(MemoryPort, EachChunkStartsWhereThePortStoppedTaking) {
  struct Case {
    const char* name;
    int sendBytesCount;
    size_t takeAtMost;
    Lines writes;
  };
  // With chunks of 4 and a port that takes 3, "ABCD" is offered and "ABC" taken. The next chunk
  // starts at "D", not at "E", and gives "DEF", then "GHI", then "J". writes() lists what was
  // taken, not what was offered.
  const Case cases[] = {
      {"whole", 0, kAll, {"ABCDEFGHIJ"}},
      {"chunks of four", 4, kAll, {"ABCD", "EFGH", "IJ"}},
      {"three of each chunk", 4, 3, {"ABC", "DEF", "GHI", "J"}},
      {"three of the rest", 0, 3, {"ABC", "DEF", "GHI", "J"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBxDevice device;
    MemoryPort& printer = memoryPrinterOn(device);
    printer.takeAtMost(c.takeAtMost);
    device.SendBytesCount = c.sendBytesCount;
    device.Ativar();
    device.EnviaString("ABCDEFGHIJ");
    EXPECT_EQ(printer.writes(), c.writes);
    EXPECT_EQ(printer.received(), "ABCDEFGHIJ");
  }
}

TEST(MemoryPort, TenAttemptsInARowThatTakeNothingRaiseEachWithItsPause) {
  const test::TempDir dir;
  TBxDevice device;
  device.ArqLOG = (dir / "device.log").string();
  // One millisecond keeps the ten pauses short and is the value expected in the Sleep lines.
  device.SendBytesInterval = 1;
  MemoryPort& printer = memoryPrinterOn(device);
  printer.takeAtMost(0);
  device.Ativar();
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.EnviaString("x"); }),
            "Erro ao enviar dados para a porta: COM1");
  // Attempts that take nothing are recorded as writes too.
  EXPECT_EQ(printer.writes().size(), 10u);
  Lines failures;
  for (int count = 1; count <= 10; ++count)
    failures.push_back("  FailCount:" + std::to_string(count));
  EXPECT_EQ(logged(dir, "  FailCount:"), failures);
  // The pause follows the tenth failure as well, before the error is raised.
  EXPECT_EQ(logged(dir, "  Sleep("), Lines(10, "  Sleep(1)"));
  EXPECT_EQ(logged(dir, "EBxDeviceException"),
            Lines{"EBxDeviceException: Erro ao enviar dados para a porta: COM1"});
}

TEST(MemoryPort, AnswersArriveAfterTheWriteTheyAnswerAndLimparDropsWhatArrived) {
  TBxDevice device;
  MemoryPort& printer = memoryPrinterOn(device);
  // Each write releases one queued answer: "?1" brings "stale", which Limpar drops, and "?2"
  // brings the second.
  printer.answer("stale");
  printer.answer("B2\x03rest");
  device.Ativar();
  device.EnviaString("?1");
  device.Limpar();
  // The second answer is still held back, so waiting for one byte runs out after 20 ms and raises.
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.LeString(20, 1); }),
            "Tempo esgotado aguardando resposta da porta COM1");
  device.EnviaString("?2");
  EXPECT_EQ(device.LeString(1000, 0, "\x03"), "B2");
  // What came behind the terminator was kept for this call, which has no count and takes all of
  // it.
  EXPECT_EQ(device.LeString(1000), "rest");
  EXPECT_EQ(printer.received(), "?1?2");
}

TEST(MemoryPort, TheDriverReadsAStatusFromItAsFromTheSerialPortItStandsFor) {
  using enum TBxPosTipoStatus;
  TBxPosPrinter driver;
  driver.SetModelo(TBxPosPrinterModelo::ppEscPosEpson);
  MemoryPort& printer = memoryPrinterOn(driver.Device());
  // DLE EOT 1: drawer closed; 2: cover open, paper out; 4: paper near end.
  for (const char* answer : {"\x16", "\x24", "\x0C"}) printer.answer(answer);
  // 0x24 has bits 2 and 5 set, for cover and paper end; 0x0C has bits 2 and 3, for paper near end.
  // The closed drawer adds no flag, so three remain.
  EXPECT_EQ(driver.LerStatusImpressora(),
            (TBxPosPrinterStatus{stTampaAberta, stSemPapel, stPoucoPapel}));
  // Three queries of three bytes each, in the order 1, 2, 4, matching the order of the queued
  // answers.
  EXPECT_EQ(printer.received(), test::hex("10 04 01 10 04 02 10 04 04"));
  EXPECT_FALSE(printer.isOpen());  // opened for the reading only

  // A printer that never answers is a reading error, and the exchanges'
  // timeout gives way to the one set before.
  EXPECT_EQ(driver.LerStatusImpressora(), TBxPosPrinterStatus{stErroLeitura});
  // Nothing in this test sets TimeOut, so 3 is the value the device began with.
  EXPECT_EQ(driver.Device().TimeOut, 3);
}

TEST(MemoryPort, ItGivesWayOnlyWhileTheDeviceIsClosed) {
  const test::TempDir dir;
  TBxDevice device;
  MemoryPort& printer = memoryPrinterOn(device);
  device.Ativar();
  EXPECT_EQ(test::errorMessage<EBxDeviceException>(
                [&] { device.SetOutputPort(std::make_unique<MemoryPort>()); }),
            ansi("Não é possível mudar a Porta com o Dispositivo Ativo"));
  // The refused exchange leaves the first port in place, and it still receives the data.
  device.EnviaString("a");
  EXPECT_EQ(printer.received(), "a");
  device.Desativar();

  // A new name chooses its own port again.
  const std::string file = (dir / "cupom.prn").string();
  // From here on the device writes to the file, so printer must not be used any more.
  device.SetPorta(file);
  device.Ativar();
  device.EnviaString("b");
  EXPECT_EQ(readFile(file), "b");
}

}  // namespace
}  // namespace bobinix
