#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "DeviceLog.h"
#include "LoopbackListener.h"
#include "base/Ansi.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using namespace std::chrono_literals;

std::string tcpPort(const test::LoopbackListener& printer) {
  return "TCP:127.0.0.1:" + std::to_string(printer.port());
}

TEST(TcpPort, TheListenerGetsTheBytesAsSent) {
  test::LoopbackListener printer;
  std::string bytes = "\x1B@Bobinix\n";
  // NUL, CR, LF and the high bytes are all included, so text conversion or a C string on the way
  // would be noticed.
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  {
    TBxDevice device;
    device.SetPorta(tcpPort(printer));
    device.Ativar();
    EXPECT_TRUE(device.Ativo());
    device.EnviaString(bytes);
    device.Desativar();
    EXPECT_FALSE(device.Ativo());
  }
  EXPECT_EQ(printer.received(0, 5s), bytes);
}

TEST(TcpPort, ChunksArriveAsSeparateWrites) {
  test::LoopbackListener printer;
  TBxDevice device;
  device.SendBytesCount = 100;
  // The 100 ms pause keeps TCP from merging neighbouring chunks into one read at the listener;
  // without it the sizes could come as one 250. The last chunk is the remainder, 250 - 2 x 100 =
  // 50.
  device.SendBytesInterval = 100;
  device.SetPorta(tcpPort(printer));
  device.Ativar();
  device.EnviaString(std::string(250, 'x'));
  device.Desativar();
  EXPECT_EQ(printer.received(0, 5s), std::string(250, 'x'));
  EXPECT_EQ(printer.readSizes(0), (std::vector<size_t>{100, 100, 50}));
}

TEST(TcpPort, AtivarGivesTheConnectionTimeOutSecondsThreeUnlessSet) {
  test::LoopbackListener printer;
  struct Case {
    std::optional<int> timeOut;  // nothing: as created
    int ms;
  };
  for (const Case& c : {Case{std::nullopt, 3000}, Case{1, 1000}, Case{7, 7000}}) {
    TBxDevice device;
    if (c.timeOut) device.TimeOut = *c.timeOut;
    device.SetPorta(tcpPort(printer));
    device.Ativar();
    EXPECT_EQ(device.TimeOutMilissegundos(), c.ms) << c.timeOut.value_or(-1);
  }
}

TEST(TcpPort, MaxBandwidthSpreadsTheWritesOverTime) {
  test::LoopbackListener printer;
  TBxDevice device;
  device.SendBytesCount = 100;
  device.MaxBandwidth = 1000;  // 100 bytes take 100 ms
  device.SetPorta(tcpPort(printer));
  device.Ativar();
  // The clock starts after Ativar, so connecting is not counted. Two waits of 100 ms make 200 ms,
  // and the limit of 190 leaves a little room for timer rounding.
  const auto start = std::chrono::steady_clock::now();
  device.EnviaString(std::string(300, 'x'));
  // The first chunk goes at once; each of the other two waits for the one before.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 190ms);
  device.Desativar();
  EXPECT_EQ(printer.received(0, 5s).size(), 300u);
}

TEST(TcpPort, StatusAnswersAreReadByCountPacketOrTerminator) {
  test::LoopbackListener printer;
  TBxDevice device;
  device.SetPorta(tcpPort(printer));
  device.Ativar();

  printer.reply("\x12\x34\x56", 5s);
  // Arguments are the timeout in milliseconds, then the byte count. Bytes beyond the count stay
  // queued: the third one, 0x56, is what the next read returns.
  EXPECT_EQ(device.LeString(2000, 2), "\x12\x34");
  EXPECT_EQ(device.LeString(2000, 1), "\x56");

  printer.reply("EPSON", 5s);
  // With neither count nor terminator the read returns what has arrived, without waiting for the
  // timeout to pass.
  EXPECT_EQ(device.LeString(2000), "EPSON");

  printer.reply(std::string("_TM-T20\0rest", 12), 5s);
  // The terminator is consumed but not returned, and what follows it stays for the next read. It
  // is built with an explicit length because a "\0" literal would convert to an empty string.
  EXPECT_EQ(device.LeString(2000, 0, std::string(1, '\0')), "_TM-T20");
  EXPECT_EQ(device.LeString(2000, 4), "rest");

  // Limpar drops what is waiting.
  printer.reply("stale", 5s);
  // The bytes need time to reach the receiving side; if Limpar ran earlier, "stale" could arrive
  // after it and be read as the answer.
  std::this_thread::sleep_for(100ms);
  device.Limpar();
  printer.reply("\x01", 5s);
  EXPECT_EQ(device.LeString(2000, 1), "\x01");
  device.Desativar();
}

TEST(TcpPort, AnAnswerThatDoesNotComeInTimeRaises) {
  test::LoopbackListener printer;
  TBxDevice device;
  device.SetPorta(tcpPort(printer));
  device.Ativar();
  printer.reply("ab", 5s);
  // The message carries the port name as the device reports it, so it is built from Porta() rather
  // than from the string passed in.
  const std::string timeout = "Tempo esgotado aguardando resposta da porta " + device.Porta();
  // Three bytes asked, two come; then no terminator at all.
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.LeString(200, 3); }), timeout);
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.LeString(200, 0, "\n"); }),
            timeout);
}

TEST(TcpPort, ARefusedConnectionGivesAPortugueseErrorAndTheDeviceStaysClosed) {
  int closedPort;
  {
    test::LoopbackListener gone;
    // Destroying the listener frees a port that was just in use, which gives a number where a
    // connection is refused at once.
    closedPort = gone.port();
  }
  TBxDevice device;
  device.SetPorta("TCP:127.0.0.1:" + std::to_string(closedPort));
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.Ativar(); }),
            ansi("ESocketError: Erro ao conectar em 127.0.0.1:") + std::to_string(closedPort) +
                ansi(": A conexão foi recusada."));
  EXPECT_FALSE(device.Ativo());
}

TEST(TcpPort, HostAndPortComeFromTheNameWith9100ByDefault) {
  const test::TempDir dir;
  const std::pair<const char*, const char*> cases[] = {
      {"TCP:127.0.0.1", "  Socket.Connect(127.0.0.1, 9100)"},
      {"TCP:127.0.0.1:", "  Socket.Connect(127.0.0.1, 9100)"},
      {"TCP:127.0.0.1:9101", "  Socket.Connect(127.0.0.1, 9101)"},
      {"TCP:127.0.0.1:9101999", "  Socket.Connect(127.0.0.1, 91019)"},
  };
  for (const auto& [porta, connect] : cases) {
    const auto log = dir / (std::to_string(std::hash<std::string>{}(porta)) + ".log");
    {
      TBxDevice device;
      device.ArqLOG = log.string();
      device.TimeOut = 1;
      device.SetPorta(porta);
      // Nobody needs to listen there: the log shows where it went.
      test::errorMessage<EBxDeviceException>([&] {
        device.Ativar();
        device.Desativar();
      });
    }
    const auto messages = test::deviceLogMessages(log);
    EXPECT_NE(std::find(messages.begin(), messages.end(), connect), messages.end()) << porta;
  }
}

}  // namespace
}  // namespace bobinix
