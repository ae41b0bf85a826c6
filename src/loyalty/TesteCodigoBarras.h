#pragma once

// "Testar Cód Barra": a sample exchange receipt dropped into the folder as
// TEF.TXT, which the text pass prints through the list layout with every
// report tag and four barcodes.

#include <string>

#include "monitor/PastaTrabalhos.h"

namespace bobinix {

// Its lines end in LF CR, as the point of sale's own samples did: each text
// line is followed by an empty one.
std::string ComprovanteTesteCodigoBarras();

// The sample written as TEF.TXT, replacing a file of that name.
void TestarCodigoBarras(const PastaTrabalhos& pasta);

}  // namespace bobinix
