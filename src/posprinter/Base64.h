#pragma once

#include <string>
#include <string_view>

namespace bobinix {

// Only A-Z, a-z, 0-9, "+", "/", a length that is a multiple of 4 and at
// most two "=" at the end.
bool EhBase64(std::string_view texto);
// The bytes of a text EhBase64 accepts.
std::string DecodificarBase64(std::string_view texto);

}  // namespace bobinix
