#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <fstream>
#include <thread>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Files.h"
#include "posprinter/device/Device.h"
#include "posprinter/device/DeviceException.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

// Linux names the missing file, Windows the missing folder.
#ifdef _WIN32
constexpr const char* kMissingFolderReason = "O sistema não pode encontrar o caminho especificado.";
#else
constexpr const char* kMissingFolderReason = "O sistema não pode encontrar o arquivo especificado.";
#endif

void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

TEST(FilePort, AtivarEmptiesTheFileAndEveryWriteAppends) {
  const test::TempDir dir;
  const auto path = dir / "cupom.prn";
  writeFile(path, "cupom anterior");
  TBxDevice device;
  device.SetPorta("FILE:" + path.string());

  device.Ativar();
  EXPECT_EQ(readFile(path.string()), "");
  device.EnviaString("AB\x1B@");
  device.EnviaString(std::string("C\0D", 3));
  EXPECT_EQ(readFile(path.string()), std::string("AB\x1B@C\0D", 7));

  // Reopening within a print (the driver does so when it opens the port per
  // send) keeps what came before; a new Ativar empties it again.
  device.Desativar();
  device.Reabrir();
  EXPECT_TRUE(device.Ativo());
  device.EnviaString("E");
  EXPECT_EQ(readFile(path.string()), std::string("AB\x1B@C\0DE", 8));
  device.Desativar();
  device.Ativar();
  EXPECT_EQ(readFile(path.string()), "");
}

#ifndef _WIN32
// FIFOs and /dev/full are POSIX.
TEST(FilePort, ChunksArriveAsSeparateWrites) {
  // A FIFO shows each write the device makes, which a plain file cannot.
  const test::TempDir dir;
  const auto fifo = dir / "impressora";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::vector<ssize_t> reads;
  std::thread printer([&] {
    // Holding both ends keeps a reader on the FIFO between the device's
    // writes (each opens it anew), so none of them can find it without one.
    const int fd = ::open(fifo.c_str(), O_RDWR);
    char buffer[1024];
    for (ssize_t total = 0, got = 0; total < 250 && (got = ::read(fd, buffer, sizeof buffer)) > 0;
         total += got) {
      reads.push_back(got);
    }
    ::close(fd);
  });
  TBxDevice device;
  device.SendBytesCount = 100;
  device.SendBytesInterval = 100;
  device.SetPorta(fifo.string());
  device.Ativar();
  device.EnviaString(std::string(250, 'x'));
  printer.join();
  EXPECT_EQ(reads, (std::vector<ssize_t>{100, 100, 50}));
}

#endif

TEST(FilePort, ErrorsCarryTheSystemReasonOrTheParallelPortMessage) {
  TBxDevice missingFolder;
  missingFolder.SetPorta("FILE:/bobinix/nao/existe/cupom.prn");
  EXPECT_EQ(test::errorMessage([&] { missingFolder.Ativar(); }),
            ansi("EFileError: Não é possível abrir o arquivo \"/bobinix/nao/existe/cupom.prn\". ") +
                ansi(kMissingFolderReason));
  EXPECT_FALSE(missingFolder.Ativo());

  TBxDevice parallel;
  parallel.SetPorta("LPT9");
  EXPECT_EQ(test::errorMessage([&] { parallel.Ativar(); }), ansi("Porta LPT9 não acessível"));
  EXPECT_FALSE(parallel.Ativo());
}

#ifndef _WIN32
TEST(FilePort, AWriteTheSystemRefusesRaisesItsFileError) {
  // /dev/full takes the opening and refuses every byte; it is a device, so
  // Ativar must not delete it.
  TBxDevice device;
  device.SetPorta("/dev/full");
  device.Ativar();
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  EXPECT_EQ(test::errorMessage<EFileError>([&] { device.EnviaString("x"); }),
            ansi("Não é possível gravar o arquivo \"/dev/full\". Não há espaço "
                 "suficiente no disco."));
}

#endif

}  // namespace
}  // namespace bobinix
