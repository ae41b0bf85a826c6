#include "posprinter/Tags.h"

#include "base/Ansi.h"
#include "format/Strings.h"

namespace bobinix {

// "N" becomes "<n>", "/fn" becomes "</fn>" and an empty name "<>".
std::string NormalizarNomeTag(std::string_view nomeTag) {
  std::string nome = lowerAnsi(trim(nomeTag));
  if (!startsWith(nome, "<")) nome.insert(0, "<");
  if (!endsWith(nome, ">")) nome += '>';
  return nome;
}

void TBxTags::Adicionar(std::string_view nomeTag, std::string_view textoAjuda, bool bloco) {
  TBxTag& tag = tags_.emplace_back(TBxTag{NormalizarNomeTag(nomeTag), std::string(textoAjuda),
                                          bloco, static_cast<int>(tags_.size()) + 1});
  // A repeated name keeps pointing at its first entry.
  primeiraPorNome_.try_emplace(tag.NomeTag, tags_.size() - 1);
}

// The pointer is good only until the next Adicionar, which may move the entries.
const TBxTag* TBxTags::LocalizarTag(std::string_view tagMinuscula) const {
  const auto encontrada = primeiraPorNome_.find(tagMinuscula);
  return encontrada == primeiraPorNome_.end() ? nullptr : &tags_[encontrada->second];
}

}  // namespace bobinix
