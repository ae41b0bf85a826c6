#pragma once

// NotaFiscal: one loaded document of TNotasFiscais, with the text it came
// from and the reader bound to its model.

#include <string>
#include <string_view>

#include "nfce/NFe.h"
#include "nfce/NFeR.h"

namespace bobinix {

class TBxNFe;

class NotaFiscal {
 public:
  // The model starts from the component's configuration (model, version,
  // environment, emission type, DANFE kind) and Brazil as the country.
  explicit NotaFiscal(const TBxNFe& componente);
  NotaFiscal(const NotaFiscal&) = delete;
  NotaFiscal& operator=(const NotaFiscal&) = delete;

  TNFe NFe;
  TNFeR NFeR{NFe};
  std::string XMLRecebido;  // UTF-8 with its declaration
  bool XMLAssinado = false;
  std::string NomeArquivo;

  // Keeps the text and reads it into NFe; the reader's errors propagate.
  // The reader works on the text given, not on a copy.
  bool LeDocumento(std::string xml);
};

}  // namespace bobinix
