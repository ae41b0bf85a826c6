#pragma once

// Text a layout takes from a document prints as it is written: the tag
// language never obeys it. Its "<" becomes a stand-in that the tag processor
// prints as "<" and never reads as the start of a tag, and its control
// characters, which a printer would take as commands, print as blanks.

#include <string>
#include <string_view>

namespace bobinix {

// The stand-in for a "<" of literal text: one character, so that widths,
// wrapping and padding come out as for "<" itself, and a control character
// that literal text has none of and that every code-page conversion keeps.
inline constexpr char kMenorLiteral = '\b';

// A document's text made literal. Do it after trimming: a trim would take
// the stand-in for a blank.
std::string TextoLiteral(std::string_view texto);

// The literal text's "<" back, as the tag processor prints it.
void AnexaTextoLiteral(std::string& saida, std::string_view texto);

}  // namespace bobinix
