#pragma once

// Golden outputs stored beside the tests. Run the tests with BX_REGENERATE=1
// to rewrite them after a deliberate change, then review the diff.

#include <string>
#include <string_view>

namespace bobinix::test {

// Compares text with the fixture file at `relative` (under tests/fixtures).
void expectMatchesGolden(const std::string& relative, std::string_view actual);

// Bytes stored as annotated hex: 16 bytes a line, then their readable form.
// Only the hex is compared, so annotations may be edited by hand.
void expectBytesMatchGolden(const std::string& relative, std::string_view actual);

std::string annotatedHex(std::string_view bytes);
std::string bytesFromAnnotatedHex(std::string_view text);

}  // namespace bobinix::test
