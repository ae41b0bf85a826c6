#pragma once

// Settings in Windows INI syntax: [sections] of key=value lines, lines that
// start with ";" or "#" being comments. Section and key names match without
// regard to the case of the letters A to Z; blanks around names and values
// are dropped; a key given twice reads as its first entry. Text is 8-bit
// (Windows-1252) and kept byte for byte. Writing a key leaves one entry of
// it, named as written, where its first entry stood; whatever is not
// written (unknown keys, other sections, comments) is saved as it was read.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  static IniFile fromText(std::string_view text);
  // EFileError when the file cannot be read.
  static IniFile fromFile(std::string_view ansiPath);

  // With CR LF line ends.
  std::string text() const;
  // EFileError when the file cannot be written.
  void saveFile(std::string_view ansiPath) const;

  bool hasSection(std::string_view section) const;
  // The key names of a section, in file order.
  std::vector<std::string> keys(std::string_view section) const;
  // Nothing when the key is absent; an empty value is a value.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  std::string readString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // A value that is not a decimal whole number reads as the default.
  int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // A whole number other than 0 is true; what is no whole number reads as
  // the default.
  bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;

  void writeString(std::string_view section, std::string_view key, std::string_view value);
  void writeInteger(std::string_view section, std::string_view key, int value);
  // "1" or "0".
  void writeBool(std::string_view section, std::string_view key, bool value);

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace bobinix
