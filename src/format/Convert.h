#pragma once

// Strict text-to-number conversions; what does not convert raises
// EConvertError in Portuguese ("'8,5' não é um valor inteiro válido").

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace bobinix {

// Optional blanks around, an optional sign, decimal digits. Anything else, or
// a value that does not fit, raises EConvertError.
int32_t strToInt(std::string_view text);
int64_t strToInt64(std::string_view text);
std::optional<int64_t> tryStrToInt64(std::string_view text);
// The same reading, kept only within [minimo, maximo].
std::optional<int32_t> tryStrToInt(std::string_view text,
                                   int32_t minimo = std::numeric_limits<int32_t>::min(),
                                   int32_t maximo = std::numeric_limits<int32_t>::max());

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
