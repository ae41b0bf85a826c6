#pragma once

// The ways an answer is read from a port that delivers bytes as they arrive
// (a serial port, a socket, memory), over its "take what has arrived"
// operation. Each gives nothing when the answer is not complete within the
// timeout.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

// What has arrived, at most maxBytes, waiting up to timeoutMs; empty when
// nothing came.
using ReadSome = std::function<std::string(size_t maxBytes, int timeoutMs)>;

std::optional<std::string> readCount(const ReadSome& readSome, size_t count, int timeoutMs);
// Whatever arrives first, as one piece.
std::optional<std::string> readPacket(const ReadSome& readSome, int timeoutMs);
// Up to the terminator, which is left out of the answer.
std::optional<std::string> readUntil(const ReadSome& readSome, std::string_view terminator,
                                     int timeoutMs);

// LeString's choice: count > 0, exactly count bytes; else without a
// terminator, one packet; else up to the terminator.
std::optional<std::string> readAnswer(const ReadSome& readSome, int timeoutMs, int count,
                                      std::string_view terminator);

}  // namespace bobinix
