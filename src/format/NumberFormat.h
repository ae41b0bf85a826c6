#pragma once

// Brazilian number text for documents: "," as the decimal point and "." as the
// thousands separator, whatever the machine's locale says. The mask language
// is described in NumberMask.h.

#include <string>
#include <string_view>

namespace bobinix {

// "0" below one decimal; otherwise "0." and that many "0", with "," in front
// when grouping: MascaraDecimal(2, true) is ",0.00".
std::string MascaraDecimal(int casas, bool agrupar);
// An empty mask means ",0.00": 1234.5 gives "1.234,50".
std::string FormataNumeroBR(double valor, std::string_view mascara = "");
// Machine-readable numbers (QR codes): never grouped, with the given decimal
// point. An empty mask gives the shortest exact decimal text of the value.
std::string NumeroComSeparador(double valor, char separadorDecimal, std::string_view mascara = "");

}  // namespace bobinix
