/*
 * Runs OutputFile against planned failures of open, write, poll and close. Faults are queued for
 * each call and used up in order, after which the real call goes through, so a test sets its plan
 * before opening the file. The tests then compare the bytes written, the error text or the number
 * of calls made.
 */
#include "platform/OutputFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "SystemCallFaults.h"
#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Files.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using platform::OutputFile;
using platform::OutputFileMode;
using test::Call;
using test::Fault;

constexpr std::string_view kBytes = "0123456789";

class OutputFileFaults : public ::testing::Test {
 protected:
  std::string writeThrough(std::initializer_list<Fault> writeFaults) {
    faults.plan(Call::write, writeFaults);
    OutputFile file(path, OutputFileMode::truncate);
    file.write(kBytes, 1000);
    file.close();
    return readFile(path);
  }

  // Opening, writing and closing all happen inside the lambda, so a fault in any of the three
  // comes back as its message.
  std::string failure(int timeoutMs = 1000) {
    return test::errorMessage<EFileError>([&] {
      OutputFile file(path, OutputFileMode::truncate);
      file.write(kBytes, timeoutMs);
      file.close();
    });
  }

  // Must stay above path, whose initializer uses it: members are initialized in the order they are
  // declared.
  test::TempDir dir;
  const std::string path = (dir / "cupom.prn").string();
  test::SystemCallFaults faults;
};

TEST_F(OutputFileFaults, InterruptedShortAndRefusedWritesStillWriteEverything) {
  struct Case {
    const char* name;
    std::initializer_list<Fault> faults;
    int writes;  // calls it took
    int waits;   // for room, after a refusal
  };
  // A partial fault accepts that many bytes. In "short", 3 and 4 go out and a third call writes
  // the last 3 of the 10. In the last case one byte, an interruption and a refusal precede the
  // final write: four writes, and one wait for the refusal alone.
  const Case cases[] = {
      {"interrupted", {Fault::failing(EINTR)}, 2, 0},
      {"short", {Fault::partial(3), Fault::partial(4)}, 3, 0},
      {"full, then room", {Fault::failing(EAGAIN), Fault::failing(EAGAIN)}, 3, 2},
      {"all at once", {Fault::partial(1), Fault::failing(EINTR), Fault::failing(EAGAIN)}, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counters run on through the whole test, so each case is measured by difference.
    const int writes = faults.count(Call::write);
    const int waits = faults.count(Call::poll);
    EXPECT_EQ(writeThrough(c.faults), kBytes);
    EXPECT_EQ(faults.count(Call::write) - writes, c.writes);
    EXPECT_EQ(faults.count(Call::poll) - waits, c.waits);
  }
}

TEST_F(OutputFileFaults, AnInterruptedWaitGoesOnAndOneThatTimesOutEndsTheWrite) {
  faults.plan(Call::write, {Fault::failing(EAGAIN)});
  faults.plan(Call::poll, {Fault::failing(EINTR), Fault::timeout()});
  EXPECT_EQ(failure(), ansi("Não é possível gravar o arquivo \"") + path +
                           ansi("\". O tempo limite da operação expirou."));
  EXPECT_EQ(faults.count(Call::poll), 2);
}

TEST_F(OutputFileFaults, ADeviceThatStaysFullFailsOnceTheTimeoutPasses) {
  // The file is a regular one, which poll reports as ready at once. So the wait itself does not
  // time out, and the total time spent has to end the retries.
  faults.always(Call::write, Fault::failing(EAGAIN));
  EXPECT_EQ(failure(50), ansi("Não é possível gravar o arquivo \"") + path +
                             ansi("\". O tempo limite da operação expirou."));
}

TEST_F(OutputFileFaults, FailuresNameTheFileAndGiveTheSystemsReason) {
  faults.plan(Call::write, {Fault::partial(4), Fault::failing(EIO)});
  EXPECT_EQ(failure(), ansi("Não é possível gravar o arquivo \"") + path +
                           ansi("\". Erro de entrada e saída no dispositivo."));

  // Closing can be the first moment a full disk shows, so its failure is reported as a failed
  // write.
  faults.plan(Call::close, {Fault::failing(ENOSPC)});
  EXPECT_EQ(failure(), ansi("Não é possível gravar o arquivo \"") + path +
                           ansi("\". Não há espaço suficiente no disco."));

  // An interrupted opening is made again.
  faults.plan(Call::open, {Fault::failing(EINTR), Fault::failing(EACCES)});
  // Two openings: the interrupted one is repeated, the denied one is not.
  const int openings = faults.count(Call::open);
  EXPECT_EQ(failure(),
            ansi("Não é possível abrir o arquivo \"") + path + ansi("\". Acesso negado."));
  EXPECT_EQ(faults.count(Call::open) - openings, 2);
}

}  // namespace
}  // namespace bobinix
