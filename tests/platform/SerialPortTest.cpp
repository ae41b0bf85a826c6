#include "platform/SerialPort.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "PrinterTerminal.h"
#include "SystemCallFaults.h"
#include "base/Ansi.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using platform::ESerialError;
using test::Call;
using test::Fault;

class SerialPortFaults : public ::testing::Test {
 protected:
  SerialPortFaults() {
    port.open(printer.portName());
    port.configure({});  // raw, as a printer's port is used
  }

  std::string failure(const std::function<void()>& action) {
    return test::errorMessage<ESerialError>(action);
  }
  static ESerialError refusal(const std::function<void()>& action) {
    try {
      action();
    } catch (const ESerialError& error) {
      return error;
    }
    return ESerialError("(nenhum erro)");
  }
  std::string reason(std::string_view action, std::string_view why) {
    return ansi("Erro ao ") + std::string(action) + " " + printer.portName() + ": " + ansi(why);
  }

  test::PrinterTerminal printer;
  test::SystemCallFaults faults;
  platform::SerialPort port;
};

TEST_F(SerialPortFaults, AnInterruptedOrRefusedWriteIsTriedAgainWithinTheTimeout) {
  faults.plan(Call::write, {Fault::failing(EINTR), Fault::failing(EAGAIN)});
  faults.plan(Call::poll, {Fault::failing(EINTR)});
  EXPECT_EQ(port.write("ABC", 1000), 3u);
  EXPECT_EQ(printer.receive(3), "ABC");
  EXPECT_EQ(faults.count(Call::write), 3);
}

TEST_F(SerialPortFaults, AShortWriteTellsHowMuchThePortTook) {
  faults.plan(Call::write, {Fault::partial(2)});
  EXPECT_EQ(port.write("ABCDE", 1000), 2u);
  EXPECT_EQ(port.write("CDE", 1000), 3u);
  EXPECT_EQ(printer.receive(5), "ABCDE");
}

TEST_F(SerialPortFaults, APortThatStaysFullTakesNothingOnceTheTimeoutPasses) {
  faults.always(Call::write, Fault::failing(EAGAIN));
  EXPECT_EQ(port.write("ABC", 30), 0u);
  faults.always(Call::poll, Fault::timeout());
  EXPECT_EQ(port.write("ABC", 30), 0u);
}

TEST_F(SerialPortFaults, AnInterruptedReadIsTriedAgain) {
  printer.send("OK");
  faults.plan(Call::read, {Fault::failing(EINTR)});
  EXPECT_EQ(port.readSome(10, 1000), "OK");
}

TEST_F(SerialPortFaults, FailuresNameThePortAndGiveTheSystemsReason) {
  faults.plan(Call::write, {Fault::failing(EIO)});
  EXPECT_EQ(failure([&] { port.write("A", 1000); }),
            reason("enviar dados para a porta", "Erro de entrada e saída no dispositivo."));

  printer.send("x");
  faults.plan(Call::read, {Fault::failing(EIO)});
  EXPECT_EQ(failure([&] { port.readSome(1, 1000); }),
            reason("ler dados da porta", "Erro de entrada e saída no dispositivo."));

  faults.plan(Call::tcsetattr, {Fault::failing(EIO)});
  EXPECT_EQ(failure([&] { port.configure({}); }),
            reason("configurar a porta", "Erro de entrada e saída no dispositivo."));
}

TEST_F(SerialPortFaults, AnOpeningRefusedTellsAMissingPortFromOtherReasons) {
  struct Case {
    int error;
    bool notFound;
    const char* why;
  };
  for (const Case& c :
       {Case{ENOENT, true, "O sistema não pode encontrar o arquivo especificado."},
        Case{EBUSY, false, "O recurso está em uso."}, Case{EACCES, false, "Acesso negado."}}) {
    SCOPED_TRACE(c.error);
    // The interrupted opening is made again, and refused.
    faults.plan(Call::open, {Fault::failing(EINTR), Fault::failing(c.error)});
    platform::SerialPort other;
    const ESerialError error = refusal([&] { other.open(printer.portName()); });
    EXPECT_EQ(error.what(), reason("abrir a porta", c.why));
    EXPECT_EQ(error.portNotFound(), c.notFound);
    EXPECT_FALSE(other.isOpen());
  }
}

}  // namespace
}  // namespace bobinix
