#include <cctype>
#include <cstdlib>
#include <fstream>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "platform/Autostart.h"
#include "platform/Files.h"
#include "platform/SystemError.h"

namespace bobinix::platform {
namespace {

namespace fs = std::filesystem;

// $XDG_CONFIG_HOME when it is an absolute path (the XDG rule), else ~/.config.
fs::path configFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME");
      config != nullptr && fs::path(config).is_absolute())
    return config;
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "") / ".config";
}

// One argument of the Exec key: quoted, the characters the key reserves
// escaped, then escaped again as a string value ("\" doubled, "%" doubled
// so that it is no field code).
std::string execArgument(const std::string& argument) {
  std::string quoted = "\"";
  for (const char c : argument) {
    if (static_cast<unsigned char>(c) < 0x20) {
      throw EFileError(ansiPath(fs::path(argument)) +
                       ansi(" tem caracteres de controle e não cabe na entrada de início "
                            "automático."));
    }
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (const char c : quoted) {
    if (c == '\\' || c == '%') value += c;
    value += c;
  }
  return value;
}

std::string desktopEntry(const std::string& name, const fs::path& program,
                         const std::vector<std::string>& arguments) {
  std::string exec = execArgument(program.string());
  for (const std::string& argument : arguments) exec += " " + execArgument(argument);
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         name +
         "\n"
         "Comment=Imprime os documentos que o ponto de venda deixa na pasta\n"
         "Exec=" +
         exec +
         "\n"
         "Icon=bobinix\n"
         "Terminal=false\n";
}

[[noreturn]] void cannotWrite(const fs::path& path, const std::error_code& error) {
  throw EFileError::cannotWrite(ansiPath(path), systemErrorMessage(error.value()));
}

// Written beside and moved in: a session that starts meanwhile never reads
// half an entry.
void writeEntry(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) cannotWrite(path.parent_path(), error);
  const fs::path partial = path.string() + ".novo";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) cannotWrite(partial, std::error_code(lastSystemError(), std::system_category()));
  }
  fs::rename(partial, path, error);
  if (error) {
    fs::remove(partial, error);
    cannotWrite(path, error);
  }
}

// The older form: the menu's own entry (lower-case) copied into autostart by
// a session's settings tool. Left in place it would start a second instance.
fs::path olderEntryPath(const std::string& name) {
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return startupEntryPath(lower);
}

}  // namespace

fs::path startupEntryPath(const std::string& name) {
  return configFolder() / "autostart" / (name + ".desktop");
}

bool createStartupEntry(const std::string& name, const fs::path& program,
                        const std::vector<std::string>& arguments) {
  const fs::path path = startupEntryPath(name);
  std::error_code error;
  if (fs::exists(path, error)) return false;
  writeEntry(path, desktopEntry(name, program, arguments));
  if (const fs::path older = olderEntryPath(name); older != path) fs::remove(older, error);
  return true;
}

}  // namespace bobinix::platform
