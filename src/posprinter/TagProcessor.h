#pragma once

// Translates a text of the tag language: each known tag is replaced by what
// the driver's translators give for it, unknown tags stay as text.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "posprinter/Tags.h"

namespace bobinix {

struct TBxTagEncontrada {
  std::size_t Posicao = 0;  // 0-based position of its "<"
  std::string Tag;          // lower case
};

class TBxTagProcessor {
 public:
  using TraduzirTagFn = std::function<std::string(const std::string& tag)>;
  using TraduzirTagBlocoFn =
      std::function<std::string(const std::string& tag, const std::string& conteudo)>;

  TBxTags& Tags() { return tags_; }
  const TBxTags& Tags() const { return tags_; }

  bool TraduzirTags = true;
  bool IgnorarTags = false;  // known tags are removed instead of translated
  TraduzirTagFn AoTraduzirTag;
  TraduzirTagBlocoFn AoTraduzirTagBloco;

  // The first tag from position inicio: from the first "<" that has a ">"
  // after it, or from the last "<" before that ">".
  static std::optional<TBxTagEncontrada> ProximaTag(std::string_view texto, std::size_t inicio);

  // One pass from left to right: what a tag is replaced by is never scanned
  // again, so the cost grows with the text, not with the number of tags.
  // Literal text (TextoLiteral) prints its "<" and opens no tag.
  std::string TraduzirTexto(std::string_view texto) const;

 private:
  class Traducao;

  TBxTags tags_;
};

}  // namespace bobinix
