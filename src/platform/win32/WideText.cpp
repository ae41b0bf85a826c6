#include "platform/win32/WideText.h"

#include <windows.h>

namespace bobinix::platform::win32 {
namespace {

// Windows-1252 whatever the machine's own code page: text inside the
// program is always in it.
constexpr UINT kAnsiCodePage = 1252;

}  // namespace

std::wstring wideFromAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int length = static_cast<int>(ansi.size());
  std::wstring wide(static_cast<size_t>(length), L'\0');
  const int written =
      MultiByteToWideChar(kAnsiCodePage, 0, ansi.data(), length, wide.data(), length);
  wide.resize(static_cast<size_t>(written));
  return wide;
}

std::string ansiFromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size =
      WideCharToMultiByte(kAnsiCodePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(kAnsiCodePage, 0, wide.data(), length, ansi.data(), size, nullptr, nullptr);
  return ansi;
}

}  // namespace bobinix::platform::win32
