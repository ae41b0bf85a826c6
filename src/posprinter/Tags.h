#pragma once

// The table of the tag language: every tag the driver knows, in registration
// order. A lookup finds the first entry of a name.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bobinix {

struct TBxTag {
  std::string NomeTag;  // lower case, "<...>"
  std::string TextoAjuda;
  bool Bloco = false;
  int Ordem = 0;  // 1-based position in the table
};

class TBxTags {
 public:
  // The name is trimmed, lower-cased and given its angle brackets.
  void Adicionar(std::string_view nomeTag, std::string_view textoAjuda, bool bloco);

  // Exact match of an already lower-cased tag; nullptr when unknown.
  const TBxTag* LocalizarTag(std::string_view tagMinuscula) const;

  std::size_t Count() const { return tags_.size(); }
  const TBxTag& operator[](std::size_t indice) const { return tags_[indice]; }
  auto begin() const { return tags_.begin(); }
  auto end() const { return tags_.end(); }

 private:
  struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view texto) const {
      return std::hash<std::string_view>{}(texto);
    }
  };

  std::vector<TBxTag> tags_;
  std::unordered_map<std::string, std::size_t, HashTexto, std::equal_to<>> primeiraPorNome_;
};

std::string NormalizarNomeTag(std::string_view nomeTag);

}  // namespace bobinix
