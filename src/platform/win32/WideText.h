#pragma once

// Windows takes names as UTF-16; inside they are Windows-1252.

#include <string>
#include <string_view>

namespace bobinix::platform::win32 {

std::wstring wideFromAnsi(std::string_view ansi);
std::string ansiFromWide(std::wstring_view wide);

}  // namespace bobinix::platform::win32
