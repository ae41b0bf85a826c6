#include "platform/TcpSocket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "SystemCallFaults.h"
#include "base/Ansi.h"
#include "platform/TcpListener.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

using platform::ESocketError;
using test::Call;
using test::Fault;

constexpr int kWaitMs = 2000;

// A client socket connected to a listener on 127.0.0.1, whose end of the
// connection plays the printer.
class TcpSocketFaults : public ::testing::Test {
 protected:
  TcpSocketFaults() {
    listener.listen("127.0.0.1", "0");
    socket.connect("127.0.0.1", port(), kWaitMs);
    printer = listener.accept(kWaitMs);
  }

  std::string port() const { return std::to_string(listener.port()); }
  std::string failure(const std::function<void()>& action) {
    return test::errorMessage<ESocketError>(action);
  }
  std::string reason(std::string_view action, std::string_view why) const {
    return ansi("Erro ao ") + std::string(action) + " 127.0.0.1:" + port() + ": " + ansi(why);
  }
  // What the printer got, once the socket closed.
  std::string received() {
    socket.close();
    std::string bytes;
    while (const auto piece = printer->read(kWaitMs)) bytes += *piece;
    return bytes;
  }

  platform::TcpListener listener;
  test::SystemCallFaults faults;
  platform::TcpSocket socket;
  std::unique_ptr<platform::TcpConnection> printer;
};

TEST_F(TcpSocketFaults, InterruptedShortAndRefusedSendsStillSendEverything) {
  faults.plan(Call::send, {Fault::failing(EINTR), Fault::partial(3), Fault::failing(EAGAIN),
                           Fault::partial(2)});
  faults.plan(Call::poll, {Fault::failing(EINTR)});
  socket.sendAll("0123456789", kWaitMs);
  EXPECT_EQ(faults.count(Call::send), 5);
  EXPECT_EQ(received(), "0123456789");
}

TEST_F(TcpSocketFaults, APeerThatTakesNothingForTheTimeoutFailsTheSend) {
  faults.always(Call::send, Fault::failing(EAGAIN));
  const std::string timedOut = reason("enviar dados para", "O tempo limite da operação expirou.");
  EXPECT_EQ(failure([&] { socket.sendAll("x", 30); }), timedOut);
  faults.always(Call::poll, Fault::timeout());
  EXPECT_EQ(failure([&] { socket.sendAll("x", 30); }), timedOut);
}

TEST_F(TcpSocketFaults, FailuresNameThePeerAndGiveTheSystemsReason) {
  const std::string reset = "Foi forçado o cancelamento de uma conexão existente pelo host remoto.";
  faults.plan(Call::send, {Fault::partial(1), Fault::failing(ECONNRESET)});
  EXPECT_EQ(failure([&] { socket.sendAll("abc", kWaitMs); }), reason("enviar dados para", reset));

  printer->sendAll("x", kWaitMs);
  faults.plan(Call::recv, {Fault::failing(EINTR), Fault::failing(ECONNRESET)});
  EXPECT_EQ(failure([&] { socket.readSome(1, kWaitMs); }), reason("receber dados de", reset));

  platform::TcpSocket other;
  faults.plan(Call::connect, {Fault::failing(EHOSTUNREACH)});
  EXPECT_EQ(failure([&] { other.connect("127.0.0.1", port(), kWaitMs); }),
            reason("conectar em", "A rede ou o host não pode ser alcançado."));
  EXPECT_FALSE(other.isConnected());
}

}  // namespace
}  // namespace bobinix
