// Any file as NF-e/NFC-e documents and the events that come with them.
#include "base/Errors.h"
#include "nfce/BxNFe.h"

using namespace bobinix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TBxNFe componente;
  try {
    componente.NotasFiscais.CarregaTexto(
        std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    // Missing Id or versao, dates that do not exist.
  }
  return 0;
}
