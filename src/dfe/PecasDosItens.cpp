#include "dfe/PecasDosItens.h"

#include "xml/TagSearch.h"

namespace bobinix {

std::vector<std::string_view> PecasDosItens(std::string_view trecho) {
  constexpr size_t npos = std::string_view::npos;
  const TagWindow janela(trecho);
  std::vector<std::string_view> pecas;
  for (size_t inicio = findElement(trecho, "det"); inicio != npos;) {
    const size_t fechamento = janela.find(TagForm::closing, "det", false, inicio);
    const size_t fim = fechamento == npos ? trecho.size() : trecho.find('>', fechamento) + 1;
    pecas.push_back(trecho.substr(inicio, fim - inicio));
    inicio = findElement(trecho, "det", fim);
  }
  return pecas;
}

}  // namespace bobinix
