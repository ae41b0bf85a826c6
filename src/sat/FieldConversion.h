#pragma once

// How the text of a field becomes its value, by kind: entities decoded for
// text, digits kept for integers, "." or "," as the decimal point, dates and
// times from fixed positions (an impossible one raises EConvertError).

#include <string>
#include <string_view>

#include "sat/FieldValue.h"
#include "sat/Leitor.h"

namespace bobinix {

// A kind outside TipoCampo raises "Tag <TAG> com conteúdo inválido. " and the content.
FieldValue ConverteCampo(TipoCampo tipo, std::string_view conteudo, std::string_view tag);

}  // namespace bobinix
