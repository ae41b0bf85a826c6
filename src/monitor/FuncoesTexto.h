#pragma once

// Text normalisation for printed fields, document punctuation, the coupon
// barcode's check digit and byte counts for the log. Text is Windows-1252.

#include <cstdint>
#include <string>
#include <string_view>

namespace bobinix {

std::string SeStr(bool condicao, std::string_view seVerdadeiro, std::string_view seFalso);
std::string SoNumeros(std::string_view texto);
// 99.999.999/9999-99 for 14 digits, 999.999.999-99 for any other count (the
// missing groups come out empty); empty when texto holds no digit.
std::string FormataCNPJCPF(std::string_view texto);
// Upper case, trimmed, accents dropped and any other unprintable character
// made a space, then cut or filled to exactly tamanho characters. A fill
// that is not #$%&*+, a digit or an ASCII letter becomes a space.
std::string FormataTexto(std::string_view texto, int tamanho, bool alinhaEsquerda,
                         char preenchimento);
// Check digit of the first 7 digits, weights 1 3 1 3 1 3 1. A non-digit (or
// a missing one) raises EConvertError, as the integer conversion would.
char DigitoVerificador(std::string_view numero);
// "0,98 KB": the largest unit the value reaches, values from 1000 up shown in
// the next unit, two decimals with a decimal comma.
std::string FormataBytes(int64_t valor);

}  // namespace bobinix
