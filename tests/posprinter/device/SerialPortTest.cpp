#include <gtest/gtest.h>
#include <termios.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "DeviceLog.h"
#include "PrinterTerminal.h"
#include "SystemCallFaults.h"
#include "base/Ansi.h"
#include "platform/PortNames.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using namespace std::chrono_literals;

using test::Call;
using test::Fault;
using test::PrinterTerminal;

TEST(SerialPort, SettingsReachTheTerminalAndFollowLaterChanges) {
  PrinterTerminal printer;
  TBxDevice device;
  device.SetPorta(printer.portName());
  device.SetBaud(19200);
  device.SetData(7);
  device.SetParity(TBxSerialParity::pEven);
  device.SetStop(TBxSerialStop::s2);
  device.SetHandShake(TBxHandShake::hsRTS_CTS);
  device.Ativar();

  // Linux pseudo-terminals always report 8 data bits without parity, so
  // those two settings cannot be seen from here.
  termios tio = printer.settings();
  EXPECT_EQ(cfgetospeed(&tio), B19200);
  EXPECT_TRUE(tio.c_cflag & CSTOPB);
  EXPECT_TRUE(tio.c_cflag & CRTSCTS);
  EXPECT_FALSE(tio.c_iflag & IXON);
  // With echo on, the terminal would send the printer's own answers back to it as if they were
  // data to print.
  EXPECT_FALSE(tio.c_lflag & ECHO);

  // Changes while open are applied at once.
  device.SetBaud(38400);
  device.SetStop(TBxSerialStop::s1);
  device.SetHandShake(TBxHandShake::hsXON_XOFF);
  tio = printer.settings();
  EXPECT_EQ(cfgetospeed(&tio), B38400);
  EXPECT_FALSE(tio.c_cflag & CSTOPB);
  EXPECT_FALSE(tio.c_cflag & CRTSCTS);
  EXPECT_TRUE(tio.c_iflag & IXON);
  device.Desativar();
}

TEST(SerialPort, BytesReachThePrinterInChunks) {
  PrinterTerminal printer;
  const test::TempDir dir;
  TBxDevice device;
  device.ArqLOG = (dir / "device.log").string();
  // The ten bytes sent below therefore go out as 4, 4 and 2, which the BytesToSend lines of the
  // log confirm; the received bytes alone would not show the split.
  device.SendBytesCount = 4;
  device.SetPorta(printer.portName());
  device.Ativar();
  device.EnviaString("\x1B@ABCDEFG\x1D");
  EXPECT_EQ(printer.receive(10), "\x1B@ABCDEFG\x1D");
  device.Desativar();

  // The device still exists here, so the log ends with the lines of Desativar and not with
  // "Destroy". The check of the last four lines depends on that.
  const auto messages = test::deviceLogMessages(dir / "device.log");
  const std::vector<std::string> sending = {
      "EnviaString([ESC]@ABCDEFG[GS])", "EnviaStringSerial([ESC]@ABCDEFG[GS])", "  BytesToSend:4",
      "  BytesToSend:4", "  BytesToSend:2"};
  // Opening the port logs lines of its own first, so the send is looked up instead of expected at
  // a fixed index.
  const auto first = std::find(messages.begin(), messages.end(), sending.front());
  ASSERT_NE(first, messages.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 5), sending);
  const std::vector<std::string> closing = {"Desativar", "TryCloseSocket - Serial",
                                            "  Serial.InstanceActive", "  Serial.CloseSocket"};
  EXPECT_EQ(std::vector<std::string>(messages.end() - 4, messages.end()), closing);
}

TEST(SerialPort, StatusAnswersAreReadByCountPacketOrTerminator) {
  PrinterTerminal printer;
  TBxDevice device;
  device.SetPorta(printer.portName());
  device.Ativar();

  printer.send("\x14\x12\x7E");
  // Three bytes are waiting but two are asked for; the third must stay for the next call.
  EXPECT_EQ(device.LeString(1000, 2), "\x14\x12");
  EXPECT_EQ(device.LeString(1000, 1), "\x7E");

  printer.send("TM-T20");
  // Gives the whole answer time to arrive, because a reading without a count returns what is there
  // and could otherwise stop at a part of it.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(device.LeString(1000), "TM-T20");

  // The length is given because the text holds a zero byte: 6 for "_EPSON", 1 for the zero and 5
  // for "after" make 12.
  printer.send(std::string("_EPSON\0after", 12));
  // The zero byte is consumed but not returned, and what follows it is kept for the next reading.
  EXPECT_EQ(device.LeString(1000, 0, std::string(1, '\0')), "_EPSON");
  EXPECT_EQ(device.LeString(1000, 5), "after");

  printer.send("old");
  // "old" has to be in the input before Limpar runs; arriving later it would survive, and the next
  // reading would return its first letter.
  std::this_thread::sleep_for(50ms);
  device.Limpar();
  printer.send("\x01");
  EXPECT_EQ(device.LeString(1000, 1), "\x01");

  // With a count given and nothing arriving, a serial port raises when the 100 ms are over, where
  // a hook port returns an empty string.
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { device.LeString(100, 1); }),
            "Tempo esgotado aguardando resposta da porta " + device.Porta());
}

TEST(SerialPort, APortThatTakesNothingTenTimesInARowRaises) {
  PrinterTerminal printer;  // never reads: the terminal's buffer fills up
  const test::TempDir dir;
  TBxDevice device;
  device.ArqLOG = (dir / "device.log").string();
  device.SetPorta(printer.portName());
  device.Ativar();
  // Keeps the ten failed attempts short; the default timeout would make this test slow.
  device.SetTimeOutMilissegundos(20);
  // One megabyte is far more than the terminal buffers, so with nobody reading, the sending must
  // come to a stop.
  EXPECT_EQ(test::errorMessage<EBxDeviceException>(
                [&] { device.EnviaString(std::string(1 << 20, 'x')); }),
            "Erro ao enviar dados para a porta: " + printer.portName());
  const auto messages = test::deviceLogMessages(dir / "device.log");
  std::vector<std::string> failures;
  for (const auto& message : messages)
    if (message.starts_with("  FailCount:")) failures.push_back(message);
  // Exactly ten, numbered 1 to 10, shows that the count did not start over and that sending ended
  // at the tenth failure.
  ASSERT_EQ(failures.size(), 10u);
  EXPECT_EQ(failures.front(), "  FailCount:1");
  EXPECT_EQ(failures.back(), "  FailCount:10");
}

TEST(SerialPort, APortThatTakesAFewBytesAtATimeGetsEverything) {
  PrinterTerminal printer;
  TBxDevice device;
  device.SetPorta(printer.portName());
  device.Ativar();
  std::string bytes;
  // The repeating alphabet reveals a lost or repeated piece: 512 is not a multiple of 26, so a
  // missing read of that size would shift the letters after it.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>('A' + i % 26);
  std::string received;
  // The reading needs its own thread, since EnviaString returns after the bytes are handed over
  // and the buffer cannot hold them all.
  std::thread slowPrinter([&] { received = printer.receive(bytes.size(), 512); });
  device.EnviaString(bytes);
  // Must come before the comparison, as the thread writes to received until it ends.
  slowPrinter.join();
  EXPECT_EQ(received, bytes);
}

TEST(SerialPort, AShortWriteGoesOnWhereItStoppedAndAnInterruptionIsNoRefusal) {
  PrinterTerminal printer;
  const test::TempDir dir;
  TBxDevice device;
  device.ArqLOG = (dir / "device.log").string();
  device.SetPorta(printer.portName());
  device.Ativar();
  test::SystemCallFaults faults;
  faults.plan(Call::write,
              {Fault::partial(3), Fault::failing(EINTR), Fault::partial(3), Fault::partial(3)});
  device.EnviaString("ABCDEFGHIJ");
  EXPECT_EQ(printer.receive(10), "ABCDEFGHIJ");

  std::vector<std::string> attempts;
  for (const auto& message : test::deviceLogMessages(dir / "device.log"))
    if (message.starts_with("  BytesToSend:") || message.starts_with("  FailCount:"))
      attempts.push_back(message);
  EXPECT_EQ(attempts, (std::vector<std::string>{"  BytesToSend:10", "  BytesToSend:7",
                                                "  BytesToSend:4", "  BytesToSend:1"}));
}

TEST(SerialPort, UnknownPortAndOtherOpeningErrors) {
  TBxDevice missing;
  missing.SetPorta("/dev/ttyBOBINIX9");
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { missing.Ativar(); }),
            ansi("Porta /dev/ttyBOBINIX9 não encontrada"));
  EXPECT_FALSE(missing.Ativo());

  // A file given as a serial device name is not a terminal.
  TBxDevice notATerminal;
  notATerminal.SetPorta("\\\\.\\null");
  EXPECT_EQ(test::errorMessage<EBxDeviceException>([&] { notATerminal.Ativar(); }),
            ansi("ESerialError: O dispositivo /dev/null não é uma porta serial"));
}

TEST(SerialDeviceName, WindowsNamesMapToLinuxDevices) {
  const std::pair<const char*, const char*> cases[] = {
      {"COM1", "/dev/ttyS0"},        {"COM12", "/dev/ttyS11"},
      {"\\\\.\\COM3", "/dev/ttyS2"}, {"\\\\.\\ttyUSB0", "/dev/ttyUSB0"},
      {"/dev/pts/4", "/dev/pts/4"},  {"COMX", "COMX"},
  };
  for (const auto& [port, device] : cases) EXPECT_EQ(platform::serialDeviceName(port), device);
}

}  // namespace
}  // namespace bobinix
