/*
 * Finds and reads test fixtures below a folder named in the environment, and gives tests a scratch
 * folder that its destructor deletes.
 */
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace bobinix::test {

std::filesystem::path fixturesDir() {
  const char* dir = std::getenv("BX_FIXTURES");
  if (dir == nullptr)
    throw std::runtime_error("BX_FIXTURES is not set; run the tests through ctest");
  return dir;
}

std::filesystem::path fixturePath(const std::string& relative) {
  return fixturesDir() / relative;
}

std::string readFixture(const std::string& relative) {
  // Binary mode keeps line endings as stored, so byte comparisons also hold on Windows.
  std::ifstream in(fixturePath(relative), std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + relative);
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

TempDir::TempDir() {
  std::random_device random;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, hence the fallback name.
  const std::string name = info ? info->name() : "bx";
  path_ =
      std::filesystem::temp_directory_path() / ("bobinix-" + name + "-" + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
  return path_ / name;
}

TempDir::~TempDir() {
  // Passing an error_code keeps remove_all from reporting filesystem errors by exception, which
  // would end the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bobinix::test
