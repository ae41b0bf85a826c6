#include "xml/FieldValue.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/Errors.h"
#include "format/Convert.h"
#include "format/NumberMask.h"

namespace bobinix {

std::string FieldValue::asString() && {
  if (auto* text = std::get_if<std::string>(&value_)) return std::move(*text);
  return std::as_const(*this).asString();
}

std::string FieldValue::asString() const& {
  if (const auto* text = std::get_if<std::string>(&value_)) return *text;
  if (const auto* integer = std::get_if<int32_t>(&value_)) return std::to_string(*integer);
  return shortestDecimalText(std::get<double>(value_));
}

int32_t FieldValue::asInteger() const {
  if (const auto* integer = std::get_if<int32_t>(&value_)) return *integer;
  if (const auto* number = std::get_if<double>(&value_)) {
    const double truncated = std::trunc(*number);
    if (!(truncated >= std::numeric_limits<int32_t>::min() &&
          truncated <= std::numeric_limits<int32_t>::max())) {
      throw EConvertError::outOfRange(asString());
    }
    return static_cast<int32_t>(truncated);
  }
  return strToInt(std::get<std::string>(value_));
}

double FieldValue::asDouble() const {
  if (const auto* integer = std::get_if<int32_t>(&value_)) return *integer;
  if (const auto* number = std::get_if<double>(&value_)) return *number;
  return strToFloat(std::get<std::string>(value_));
}

}  // namespace bobinix
