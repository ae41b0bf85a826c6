#pragma once

// The det items of a document, cut out one by one: their start tags carry
// the nItem attribute, so each is read within its own piece of the text.

#include <string_view>
#include <vector>

namespace bobinix {

// Each det element of `trecho`, from its start tag through its end tag,
// white space inside the tags allowed. An item that never closes runs to
// the end of the stretch, where reading it finds it unclosed.
std::vector<std::string_view> PecasDosItens(std::string_view trecho);

}  // namespace bobinix
