#pragma once

// What the XML tag reader returns for a field: text, a 32-bit integer, or a
// double (decimals, and date-times as day counts). Empty numeric, date and
// time fields come back as the integer 0.

#include <cstdint>
#include <string>
#include <variant>

#include "format/DateTime.h"

namespace bobinix {

class FieldValue {
 public:
  FieldValue() : value_(int32_t{0}) {}
  FieldValue(std::string text) : value_(std::move(text)) {}  // NOLINT: implicit by design
  FieldValue(int32_t number) : value_(number) {}             // NOLINT
  FieldValue(double number) : value_(number) {}              // NOLINT

  bool isText() const { return std::holds_alternative<std::string>(value_); }
  bool isInteger() const { return std::holds_alternative<int32_t>(value_); }
  bool isFloat() const { return std::holds_alternative<double>(value_); }

  // Numbers read as their decimal text (doubles in the shortest exact form).
  std::string asString() const&;
  // Text is handed over rather than copied.
  std::string asString() &&;
  // Doubles are truncated toward zero; text must be an integer (EConvertError).
  int32_t asInteger() const;
  // Text must be a number with "." as the decimal point (EConvertError).
  double asDouble() const;
  DateTime asDateTime() const { return asDouble(); }

  friend bool operator==(const FieldValue&, const FieldValue&) = default;

 private:
  std::variant<std::string, int32_t, double> value_;
};

}  // namespace bobinix
