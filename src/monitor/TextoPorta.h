#pragma once

// A TEF voucher or report as the bytes of the raw port route: lines with
// bracket tags become ESC/POS commands, other lines print with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

// The lines of a job text: they end at CR LF, LF or a lone CR; a last line
// without an ending counts; an empty text has none.
std::vector<std::string_view> LinhasTexto(std::string_view texto);

// EnviarLinhaPorta: a line holding "[CORTE]", "[CORTEFINAL]", "[NEG]",
// "[/NEG]", "[CON]", "[/CON]", "[FS2]" or "[/FS2]" gives the bytes of every
// tag it holds, in that order, and none of its text; any other line its text
// and CR LF.
std::string BytesLinhaPorta(std::string_view linha);

// Every line, then linhaFinal when there was at least one.
std::string BytesTextoPorta(std::string_view texto, std::string_view linhaFinal);

}  // namespace bobinix
