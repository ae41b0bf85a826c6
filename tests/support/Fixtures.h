#pragma once

#include <filesystem>
#include <string>

namespace bobinix::test {

// tests/fixtures, as CTest passes it in BX_FIXTURES.
std::filesystem::path fixturesDir();
std::filesystem::path fixturePath(const std::string& relative);
// The raw bytes of a fixture file.
std::string readFixture(const std::string& relative);

// A fresh folder removed again at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // A file of these bytes in the folder; its path.
  std::filesystem::path write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace bobinix::test
