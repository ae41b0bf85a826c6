/*
 * Compares output with stored files or, when regenerating, overwrites those files and compares
 * nothing. Bytes are stored as a hex dump with a readable column. To compare, the stored dump is
 * parsed back to bytes and both sides are dumped afresh, so a failure shows readable lines and
 * edits to that column don't count.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "posprinter/LogFile.h"
#include "support/Fixtures.h"

namespace bobinix::test {
namespace {

bool regenerating() {
  const char* flag = std::getenv("BX_REGENERATE");
  return flag != nullptr && std::string(flag) == "1";
}

void writeFixture(const std::string& relative, std::string_view content) {
  const auto path = fixturePath(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

std::string annotatedHex(std::string_view bytes) {
  std::string out;
  for (size_t line = 0; line < bytes.size(); line += 16) {
    const std::string_view chunk = bytes.substr(line, 16);
    std::string hex;
    for (const char c : chunk) {
      char buffer[4];
      // The cast stops bytes from 80 hex up being sign-extended where char is signed: E9 would
      // become FFFFFFE9 and be cut to "FFF" by the buffer.
      std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(c));
      hex += buffer;
    }
    // Pads a short last line to 48 columns so that its bar lines up with the others.
    hex.resize(16 * 3, ' ');
    out += hex + "| " + readableBytes(chunk) + "\n";
  }
  return out;
}

std::string bytesFromAnnotatedHex(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Drops the readable column, whose text could itself look like hex digits; a line without a
    // bar is kept whole.
    line = line.substr(0, line.find('|'));
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      if (std::isxdigit(static_cast<unsigned char>(line[i])) &&
          std::isxdigit(static_cast<unsigned char>(line[i + 1]))) {
        bytes += static_cast<char>(std::stoi(std::string(line.substr(i, 2)), nullptr, 16));
        // Together with the loop's own step this skips both digits read; otherwise "1B40" would
        // give 1B, B4, 40 instead of 1B, 40.
        ++i;
      }
    }
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return bytes;
}

void expectMatchesGolden(const std::string& relative, std::string_view actual) {
  if (regenerating()) {
    writeFixture(relative, actual);
    return;
  }
  if (!std::filesystem::exists(fixturePath(relative))) {
    ADD_FAILURE() << "missing golden file " << relative << " (run with BX_REGENERATE=1)";
    return;
  }
  EXPECT_EQ(readFixture(relative), actual) << "golden file " << relative;
}

void expectBytesMatchGolden(const std::string& relative, std::string_view actual) {
  if (regenerating()) {
    writeFixture(relative, annotatedHex(actual));
    return;
  }
  if (!std::filesystem::exists(fixturePath(relative))) {
    ADD_FAILURE() << "missing golden file " << relative << " (run with BX_REGENERATE=1)";
    return;
  }
  const std::string expected = bytesFromAnnotatedHex(readFixture(relative));
  EXPECT_EQ(annotatedHex(expected), annotatedHex(actual)) << "golden file " << relative;
}

}  // namespace bobinix::test
