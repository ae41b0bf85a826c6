#include "format/IniFile.h"

// Bytes pass through untouched; the library's code is compiled here, once.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <new>

#include "format/Convert.h"
#include "format/Strings.h"
#include "platform/Files.h"

namespace bobinix {

struct IniFile::Data {
  // Every entry of a repeated key is kept, so that the first one reads as
  // the value; writing replaces them all.
  CSimpleIniA ini{false, true, false};
};

namespace {

// The library takes names and values as C strings.
std::string terminated(std::string_view text) {
  return std::string(text);
}

// Without conversions the library fails only for want of memory.
void check(SI_Error resultado) {
  if (resultado == SI_NOMEM) throw std::bad_alloc();
}

}  // namespace

IniFile::IniFile() : data_(std::make_unique<Data>()) {
  data_->ini.SetSpaces(false);
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::fromText(std::string_view text) {
  IniFile ini;
  check(ini.data_->ini.LoadData(text.data(), text.size()));
  return ini;
}

IniFile IniFile::fromFile(std::string_view ansiPath) {
  return fromText(readFile(ansiPath));
}

std::string IniFile::text() const {
  std::string text;
  check(data_->ini.Save(text));
  // SimpleIni ends lines as the system it was built for does: CR LF on
  // Windows, LF elsewhere. The file always gets CR LF.
  if (std::string_view(SI_NEWLINE_A) == "\r\n") return text;
  return replaceAll(text, "\n", "\r\n");
}

void IniFile::saveFile(std::string_view ansiPath) const {
  writeFile(ansiPath, text());
}

bool IniFile::hasSection(std::string_view section) const {
  return data_->ini.GetSection(terminated(section).c_str()) != nullptr;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
  CSimpleIniA::TNamesDepend names;
  data_->ini.GetAllKeys(terminated(section).c_str(), names);
  names.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> keys;
  for (const CSimpleIniA::Entry& name : names) keys.emplace_back(name.pItem);
  return keys;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  const char* found =
      data_->ini.GetValue(terminated(section).c_str(), terminated(key).c_str(), nullptr);
  if (!found) return std::nullopt;
  return std::string(found);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  return value(section, key).value_or(terminated(defaultValue));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const auto text = value(section, key);
  return text ? tryStrToInt(*text).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  check(data_->ini.SetValue(terminated(section).c_str(), terminated(key).c_str(),
                            terminated(value).c_str(), nullptr, true));
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

}  // namespace bobinix
