/*
 * Checks that CaminhoComBarra ends a folder with a separator and that PastaDoPrograma returns the
 * running program's folder in that form, so a file name can be added directly.
 */
#include "format/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "format/Strings.h"
#include "platform/Executable.h"
#include "platform/Files.h"

namespace bobinix {
namespace {

// The preferred separator is a wide character on Windows, hence the cast.
const std::string kSeparator(1, static_cast<char>(std::filesystem::path::preferred_separator));

// Either slash at the end is accepted on any platform, and an empty path stays empty, since a lone
// separator would mean the root.
TEST(Paths, CaminhoComBarra) {
  EXPECT_EQ(CaminhoComBarra("/srv/bobinix"), "/srv/bobinix" + kSeparator);
  EXPECT_EQ(CaminhoComBarra("  /srv/bobinix  "), "/srv/bobinix" + kSeparator);
  EXPECT_EQ(CaminhoComBarra("/srv/bobinix/"), "/srv/bobinix/");
  EXPECT_EQ(CaminhoComBarra("C:\\Bobinix\\"), "C:\\Bobinix\\");
  EXPECT_EQ(CaminhoComBarra(""), "");
  EXPECT_EQ(CaminhoComBarra("   "), "");
}

TEST(Paths, PastaDoProgramaHoldsTheRunningProgram) {
  const std::string folder = PastaDoPrograma();
  const std::string program = platform::executablePath();
  // These must hold before the name is cut out, as it is taken to be whatever follows the folder.
  ASSERT_TRUE(endsWith(folder, kSeparator)) << folder;
  ASSERT_TRUE(startsWith(program, folder)) << program;
  const std::string name = program.substr(folder.size());
  // Only the start is compared, which leaves room for an extension.
  EXPECT_TRUE(startsWith(name, "format_tests")) << name;
  EXPECT_TRUE(std::filesystem::is_regular_file(nativePath(folder + name)));
}

}  // namespace
}  // namespace bobinix
