/*
 * Loads a document from a file or from text through Le and records where it came from only after
 * the reading succeeds; when Le throws, the previous file name and text are put back.
 */
#include "sat/DocumentoCFe.h"

#include "base/ScopeGuard.h"
#include "sat/LeituraCFe.h"

namespace bobinix {

bool TDocumentoCFe::CarregaXML(const std::string& nomeArquivo) {
  DefineXML(LeTextoDoArquivo(nomeArquivo));
  arquivoCarregado_ = nomeArquivo;
  return true;
}

void TDocumentoCFe::DefineXML(std::string_view xml) {
  // Reading may empty the model first, these two included.
  ScopeFail restaura([this, arquivo = arquivoCarregado_, texto = textoXML_]() mutable {
    arquivoCarregado_ = std::move(arquivo);
    textoXML_ = std::move(texto);
  });
  Le(xml);
  textoXML_ = xml;
}

void TDocumentoCFe::LimpaOrigem() {
  arquivoCarregado_.clear();
  textoXML_.clear();
}

}  // namespace bobinix
