/*
 * Turns bytes into annotated hex and back, over every byte value.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

namespace bobinix::test {
namespace {

TEST(Golden, AnnotatedHexRoundTrips) {
  std::string bytes = "\x1B@Bobinix\r\n";
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  const std::string hex = annotatedHex(bytes);
  // Sixteen bytes at three characters make 48, and the bar with its blank makes 50.
  EXPECT_EQ(hex.substr(0, 50), "1B 40 42 6F 62 69 6E 69 78 0D 0A 00 01 02 03 04 | ");
  EXPECT_EQ(bytesFromAnnotatedHex(hex), bytes);
}

}  // namespace
}  // namespace bobinix::test
