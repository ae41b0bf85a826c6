#include "platform/Autostart.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <wrl/client.h>

#include <string>

namespace bobinix {
namespace {

namespace fs = std::filesystem;
using Microsoft::WRL::ComPtr;

constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// A name of the test's own: a developer's real "Bobinix" entry is never
// touched.
constexpr const char* kName = "BobinixTeste";
constexpr const wchar_t* kWideName = L"BobinixTeste";

void setRunValue() {
  const wchar_t old[] = L"C:\\Antigo\\Bobinix.exe";
  RegSetKeyValueW(HKEY_CURRENT_USER, kRun, kWideName, REG_SZ, old, sizeof old);
}

bool runValueExists() {
  return RegGetValueW(HKEY_CURRENT_USER, kRun, kWideName, RRF_RT_REG_SZ, nullptr, nullptr,
                      nullptr) == ERROR_SUCCESS;
}

std::wstring startupFolderInRegistry() {
  wchar_t folder[MAX_PATH] = {};
  DWORD size = sizeof folder;
  RegGetValueW(HKEY_CURRENT_USER,
               L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", L"Startup",
               RRF_RT_REG_SZ, nullptr, folder, &size);
  return folder;
}

struct ShellLink {
  std::wstring target;
  std::wstring workingFolder;
  std::wstring arguments;
};

ShellLink readShellLink(const fs::path& link) {
  ComPtr<IShellLinkW> shellLink;
  ComPtr<IPersistFile> file;
  ShellLink read;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&shellLink))) ||
      FAILED(shellLink.As(&file)) || FAILED(file->Load(link.c_str(), STGM_READ)))
    return read;
  wchar_t text[MAX_PATH] = {};
  if (SUCCEEDED(shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH))) read.target = text;
  if (SUCCEEDED(shellLink->GetWorkingDirectory(text, MAX_PATH))) read.workingFolder = text;
  if (SUCCEEDED(shellLink->GetArguments(text, MAX_PATH))) read.arguments = text;
  return read;
}

class StartupEntry : public ::testing::Test {
 protected:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override {
    std::error_code ignored;
    fs::remove(platform::startupEntryPath(kName), ignored);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kRun, kWideName);
    CoUninitialize();
  }
};

TEST_F(StartupEntry, AShortcutInTheStartupFolderOnceAndTheOldRunValueRemoved) {
  const fs::path link = platform::startupEntryPath(kName);
  ASSERT_FALSE(startupFolderInRegistry().empty());
  EXPECT_EQ(link, fs::path(startupFolderInRegistry()) / L"BobinixTeste.lnk");
  setRunValue();

  ASSERT_TRUE(platform::createStartupEntry(kName, L"C:\\Bobinix\\Bobinix.exe",
                                           {"--pasta", "C:\\Lojas\\Caixa 1"}));
  const ShellLink made = readShellLink(link);
  EXPECT_EQ(made.target, L"C:\\Bobinix\\Bobinix.exe");
  EXPECT_EQ(made.workingFolder, L"C:\\Bobinix\\");
  EXPECT_EQ(made.arguments, L"--pasta \"C:\\Lojas\\Caixa 1\"");
  EXPECT_FALSE(runValueExists());

  // The next start changes nothing, even when the old value came back.
  setRunValue();
  EXPECT_FALSE(platform::createStartupEntry(kName, L"C:\\Outro\\Bobinix.exe", {}));
  EXPECT_EQ(readShellLink(link).target, L"C:\\Bobinix\\Bobinix.exe");
  EXPECT_TRUE(runValueExists());
}

}  // namespace
}  // namespace bobinix
