/*
 * Checks that readFile takes ANSI paths, returns the bytes unchanged and reports missing files and
 * folders as EFileError.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

TEST(Files, AccentedAnsiNamesReachTheFileSystemAsUtf8) {
  test::TempDir dir;
  const std::string name = ansiPath(dir.path()) + ansi("/impressão.txt");
  {
    // The file is created under its Unicode name and read back by its ANSI one, so readFile has to
    // convert.
    std::ofstream out(dir.path() / u8"impressão.txt", std::ios::binary);
    // The length is given because a plain literal would end at the zero byte.
    out << std::string("a\0b", 3);
  }
  EXPECT_EQ(readFile(name), std::string("a\0b", 3));
}

TEST(Files, MissingFileRaisesPortugueseError) {
  test::TempDir dir;
  const std::string name = ansiPath(dir.path() / "nada.xml");
  EXPECT_EQ(test::errorMessage<EFileError>([&] { readFile(name); }),
            ansi("Não é possível abrir o arquivo \"") + name +
                ansi("\". O sistema não pode encontrar o arquivo especificado."));
}

TEST(Files, FolderIsNotReadAsFile) {
  test::TempDir dir;
  EXPECT_THROW(readFile(ansiPath(dir.path())), EFileError);
}

}  // namespace
}  // namespace bobinix
