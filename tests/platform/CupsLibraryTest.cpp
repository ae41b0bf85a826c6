/*
 * Checks that the CUPS library is loaded at run time, on first use, and that a failed load
 * explains itself.
 */
#include "platform/posix/CupsLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Ansi.h"
#include "platform/RawSpooler.h"
#include "support/ErrorMessage.h"

namespace bobinix::platform::posix {
namespace {

// Linux lists each library mapped into the process in this file, so the search sees a load made by
// any means.
bool cupsIsLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libcups.so") != std::string::npos;
}

TEST(CupsLibrary, IsLoadedOnlyWhenTheSpoolerIsFirstUsed) {
  // Holds only while nothing earlier in this process has called cups(), so a test that prints
  // cannot run before this one.
  ASSERT_FALSE(cupsIsLoaded()) << "a program that never prints through the spooler loads libcups";
  const CupsLibrary& library = cups();
  EXPECT_TRUE(cupsIsLoaded());
  EXPECT_NE(library.createJob, nullptr);
  EXPECT_NE(library.finishDocument, nullptr);
  EXPECT_EQ(&cups(), &library);
}

TEST(CupsLibrary, AMissingLibraryIsNamedWithWhatToInstall) {
  const std::string message = ansiToUtf8(
      test::errorMessage<ESpoolerError>([] { openCupsLibrary("libcups-ausente.so.9"); }));
  EXPECT_NE(message.find("A biblioteca do CUPS (libcups-ausente.so.9) não pôde ser carregada"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("Instale o pacote libcups2."), std::string::npos) << message;
}

}  // namespace
}  // namespace bobinix::platform::posix
