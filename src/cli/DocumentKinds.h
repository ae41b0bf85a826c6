#pragma once

// Which kind of fiscal document a file named on the command line holds, told
// by its root element, as the commands that read it need to know first.

#include <optional>
#include <string>

#include "cli/InputFiles.h"

namespace bobinix::cli {

enum class TipoDocumento { CFe, CFeCanc, NFe };

// A CF-e is a cancellation when its infCFe carries chCanc; an NF-e may come
// bare, in its envelope with the protocol, or inside a lot (enviNFe), as the
// NF-e reader finds it. Nothing for another document.
std::optional<TipoDocumento> tipoDoDocumento(const DocumentoXML& documento);

// The kind of the file `nome`; refused, naming its root, when it is none.
TipoDocumento reconhecerDocumento(const std::string& nome);

}  // namespace bobinix::cli
