#pragma once

// The environment a fiscal document was issued in; shared by the CF-e and
// NF-e models, whose XML codes it the same way.

#include <array>

#include "xml/Codigos.h"

namespace bobinix {

enum class TpcnTipoAmbiente { taProducao, taHomologacao };

inline constexpr std::array<CodigoEnum<TpcnTipoAmbiente>, 2> kCodigosTipoAmbiente{{
    {"1", TpcnTipoAmbiente::taProducao},
    {"2", TpcnTipoAmbiente::taHomologacao},
}};

}  // namespace bobinix
