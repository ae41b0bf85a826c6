/*
 * Loads a document from a file or from text and remembers both the file name and the XML it came
 * from.
 */
#include "sat/DocumentoCFe.h"

#include "sat/LeituraCFe.h"

namespace bobinix {

bool TDocumentoCFe::CarregaXML(const std::string& nomeArquivo) {
  DefineXML(LeTextoDoArquivo(nomeArquivo));
  // Set only after the read succeeds, so a failed load keeps the earlier name.
  arquivoCarregado_ = nomeArquivo;
  return true;
}

void TDocumentoCFe::DefineXML(std::string_view xml) {
  // Reading may empty the model first, these two included.
  std::string arquivoAnterior = arquivoCarregado_;
  std::string textoAnterior = textoXML_;
  try {
    Le(xml);
  } catch (...) {
    arquivoCarregado_ = std::move(arquivoAnterior);
    textoXML_ = std::move(textoAnterior);
    throw;
  }
  // Stored last because Le may empty it.
  textoXML_ = xml;
}

void TDocumentoCFe::LimpaOrigem() {
  arquivoCarregado_.clear();
  textoXML_.clear();
}

}  // namespace bobinix
