#pragma once

// SHA-1, for the NFC-e QR code's hash: libmd on Linux (a library of a few
// kilobytes, where OpenSSL's would add thousands of relocations to every
// start of the program), the system's cryptography on Windows.

#include <array>
#include <string_view>

namespace bobinix::platform {

using Sha1Digest = std::array<unsigned char, 20>;

Sha1Digest sha1(std::string_view bytes);

}  // namespace bobinix::platform
