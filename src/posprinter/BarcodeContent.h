#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bobinix {

// What a barcode block may carry: only the characters its symbology encodes,
// fixed-length codes padded with leading zeros, at most 255 characters.
// Nothing when the tag is no barcode tag.
std::optional<std::string> FiltrarCodigoBarras(std::string_view tag, std::string_view conteudo);

}  // namespace bobinix
