#pragma once

// How the text of a field becomes its value, by kind: entities decoded for
// text, digits kept for integers, "." or "," as the decimal point, dates and
// times from fixed positions (an impossible one raises EConvertError).

#include <optional>
#include <string>
#include <string_view>

#include "xml/FieldValue.h"
#include "xml/Leitor.h"

namespace bobinix {

// A kind outside TipoCampo raises "Tag <TAG> com conteúdo inválido. " and the content.
FieldValue ConverteCampo(TipoCampo tipo, std::string_view conteudo, std::string_view tag);

// The offset from UTC, in minutes, that an XML date-time is written with
// ("2015-11-13T11:08:02-02:00" -120, "...Z" 0); nothing when it has none.
std::optional<int> FusoHorarioXML(std::string_view dataHora);

}  // namespace bobinix
