#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Autostart.h"
#include "platform/Files.h"
#include "platform/SystemError.h"
#include "platform/win32/ComScope.h"
#include "platform/win32/WideText.h"

namespace bobinix::platform {
namespace {

namespace fs = std::filesystem;
using Microsoft::WRL::ComPtr;

// Read from the registry, as older Windows versions and the shop's images
// keep it, not from a shell call.
constexpr const wchar_t* kShellFolders =
    L"SOFTWARE\\MICROSOFT\\WINDOWS\\CURRENTVERSION\\EXPLORER\\SHELL FOLDERS";
constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class RegistryKey {
 public:
  RegistryKey() = default;
  ~RegistryKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The user's Startup folder; empty when the value is not there.
std::wstring startupFolder() {
  RegistryKey key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, KEY_QUERY_VALUE, key.out()) !=
      ERROR_SUCCESS)
    return {};
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), L"Startup", nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return {};
  std::wstring folder(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key.get(), L"Startup", nullptr, nullptr,
                       reinterpret_cast<BYTE*>(folder.data()), &size) != ERROR_SUCCESS)
    return {};
  folder.resize(wcsnlen(folder.c_str(), folder.size()));
  return folder;
}

// An autostart value left by an older installation would start a second
// instance beside the shortcut.
void removeRunValue(const std::string& name) {
  RegistryKey key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRun, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.out(),
                      nullptr) == ERROR_SUCCESS)
    RegDeleteValueW(key.get(), win32::wideFromAnsi(name).c_str());
}

// Command-line arguments as Windows programs split them back.
std::wstring commandLine(const std::vector<std::string>& arguments) {
  std::wstring line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += L' ';
    const std::wstring wide = win32::wideFromAnsi(argument);
    if (!wide.empty() && wide.find_first_of(L" \t\"") == std::wstring::npos) {
      line += wide;
      continue;
    }
    line += L'"';
    size_t backslashes = 0;
    for (const wchar_t c : wide) {
      if (c == L'\\') {
        ++backslashes;
      } else {
        // Backslashes before a quote are doubled, and the quote escaped.
        if (c == L'"') line.append(backslashes + 1, L'\\');
        backslashes = 0;
      }
      line += c;
    }
    line.append(backslashes, L'\\');
    line += L'"';
  }
  return line;
}

void check(HRESULT result, const fs::path& link) {
  if (FAILED(result))
    throw EFileError::cannotWrite(ansiPath(link), systemErrorMessage(static_cast<int>(result)));
}

void saveShellLink(const fs::path& link, const fs::path& program,
                   const std::vector<std::string>& arguments) {
  const win32::ComScope com;
  ComPtr<IShellLinkW> shellLink;
  check(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&shellLink)),
        link);
  check(shellLink->SetPath(program.c_str()), link);
  check(shellLink->SetWorkingDirectory((program.parent_path() / L"").c_str()), link);
  check(shellLink->SetArguments(commandLine(arguments).c_str()), link);
  ComPtr<IPersistFile> file;
  check(shellLink.As(&file), link);
  check(file->Save(link.c_str(), FALSE), link);
}

}  // namespace

fs::path startupEntryPath(const std::string& name) {
  return fs::path(startupFolder()) / win32::wideFromAnsi(name + ".lnk");
}

bool createStartupEntry(const std::string& name, const fs::path& program,
                        const std::vector<std::string>& arguments) {
  if (startupFolder().empty())
    throw Exception(ansi("A pasta de inicialização do usuário não está no registro do Windows."));
  const fs::path link = startupEntryPath(name);
  std::error_code error;
  if (fs::exists(link, error)) return false;
  removeRunValue(name);
  saveShellLink(link, program, arguments);
  return true;
}

}  // namespace bobinix::platform
