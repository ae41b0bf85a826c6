#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bobinix {

// Root of every error the system raises. The message is Windows-1252 text in
// Portuguese, like every text inside the program; convert it only for display.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that does not convert to the number, date or time it should hold.
class EConvertError : public Exception {
 public:
  using Exception::Exception;

  static EConvertError invalidInteger(std::string_view text);
  static EConvertError invalidFloat(std::string_view text);
  static EConvertError invalidDate(std::string_view text);
  static EConvertError invalidTime(std::string_view text);
  static EConvertError invalidDateTime(std::string_view text);
  static EConvertError dateEncode();
  static EConvertError timeEncode();
  static EConvertError outOfRange(std::string_view text);
};

// A file that cannot be opened, read or written.
class EFileError : public Exception {
 public:
  using Exception::Exception;

  // "Não é possível abrir o arquivo "<name>". <reason>"
  static EFileError cannotOpen(std::string_view fileName, std::string_view reason);
  static EFileError cannotWrite(std::string_view fileName, std::string_view reason);
  static EFileError tooLarge(std::string_view fileName, size_t limitBytes);
};

}  // namespace bobinix
