#pragma once

// Strict text-to-number conversions with the runtime's Portuguese errors
// ("'8,5' não é um valor inteiro válido").

#include <cstdint>
#include <optional>
#include <string_view>

namespace bobinix {

// Optional blanks around, an optional sign, decimal digits. Anything else, or
// a value that does not fit, raises EConvertError.
int32_t strToInt(std::string_view text);
int64_t strToInt64(std::string_view text);
std::optional<int64_t> tryStrToInt64(std::string_view text);

// Optional blanks around, sign, digits with "." as the decimal point, an
// optional exponent. No thousands separators, no "inf" or "nan".
double strToFloat(std::string_view text);
std::optional<double> tryStrToFloat(std::string_view text);

}  // namespace bobinix

namespace bobinix {

// Brazilian and international decimals alike: the text trimmed, every "." and
// "," taken as the decimal point. EConvertError when it does not parse, so a
// thousands separator ("1.234,56") is refused.
double TextoParaNumero(std::string_view texto);
// Empty text gives the default; so does a text TextoParaNumero refuses.
double TextoParaNumeroPadrao(std::string_view texto, double padrao);

}  // namespace bobinix
