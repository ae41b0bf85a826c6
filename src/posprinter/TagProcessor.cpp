#include "posprinter/TagProcessor.h"

#include <unordered_map>

#include "base/Ansi.h"
#include "posprinter/TextoLiteral.h"

namespace bobinix {
namespace {

struct Trecho {
  std::size_t inicio;
  std::size_t tamanho;
};

// The tag starting at or after inicio and ending before fim.
std::optional<Trecho> localizarTag(std::string_view texto, std::size_t inicio, std::size_t fim) {
  const std::string_view regiao = texto.substr(0, fim);
  const std::size_t abre = regiao.find('<', inicio);
  if (abre == std::string_view::npos) return std::nullopt;
  const std::size_t fecha = regiao.find('>', abre + 1);
  if (fecha == std::string_view::npos) return std::nullopt;
  // A stray "<" before a tag must not hide it.
  const std::size_t ultimaAbertura = regiao.substr(0, fecha).rfind('<');
  return Trecho{ultimaAbertura, fecha - ultimaAbertura + 1};
}

}  // namespace

std::optional<TBxTagEncontrada> TBxTagProcessor::ProximaTag(std::string_view texto,
                                                            std::size_t inicio) {
  const auto trecho = localizarTag(texto, inicio, texto.size());
  if (!trecho) return std::nullopt;
  return TBxTagEncontrada{trecho->inicio, lowerAnsi(texto.substr(trecho->inicio, trecho->tamanho))};
}

// The state of one translation: the text, its lower-case twin for matching
// without regard to case, and where each closing tag was last found.
class TBxTagProcessor::Traducao {
 public:
  Traducao(const TBxTagProcessor& processador, std::string_view texto)
      : processador_(processador), texto_(texto), minusculo_(lowerAnsi(texto)) {}

  std::string traduzir(std::size_t inicio, std::size_t fim) {
    std::string saida;
    saida.reserve(fim - inicio);
    std::size_t posicao = inicio;
    while (const auto trecho = localizarTag(minusculo_, posicao, fim)) {
      anexar(posicao, trecho->inicio, saida);
      posicao = substituir(*trecho, fim, saida);
    }
    anexar(posicao, fim, saida);
    return saida;
  }

 private:
  struct Cursor {
    std::size_t buscadoDe;
    std::size_t achadoEm;
  };

  // The text between tags prints as it stands, literal text included.
  void anexar(std::size_t inicio, std::size_t fim, std::string& saida) const {
    AnexaTextoLiteral(saida, texto_.substr(inicio, fim - inicio));
  }

  // Appends the replacement of the tag and returns where the scan goes on.
  std::size_t substituir(const Trecho& trecho, std::size_t fim, std::string& saida) {
    const std::string tag = minusculo_.substr(trecho.inicio, trecho.tamanho);
    const std::size_t depoisDaTag = trecho.inicio + trecho.tamanho;
    const TBxTag* entrada = processador_.tags_.LocalizarTag(tag);
    if (entrada == nullptr) {
      anexar(trecho.inicio, depoisDaTag, saida);
      return depoisDaTag;
    }
    if (!entrada->Bloco) {
      if (!processador_.IgnorarTags && processador_.AoTraduzirTag) {
        saida += processador_.AoTraduzirTag(tag);
      }
      return depoisDaTag;
    }
    const std::string fechamento = "</" + tag.substr(1);
    const std::size_t posFechamento = buscarFechamento(fechamento, depoisDaTag, fim);
    // Without its closing tag a block loses only its opening tag.
    if (posFechamento == std::string::npos) return depoisDaTag;
    if (processador_.IgnorarTags || tag == "<ignorar_tags>") {
      anexar(depoisDaTag, posFechamento, saida);
    } else {
      const std::string conteudo = traduzir(depoisDaTag, posFechamento);
      if (processador_.AoTraduzirTagBloco) saida += processador_.AoTraduzirTagBloco(tag, conteudo);
    }
    return posFechamento + fechamento.size();
  }

  // Scans run left to right, so the last occurrence found for a closing tag
  // answers every search until the scan passes it: no text is searched twice
  // for the same closing tag, even when blocks are left open.
  std::size_t buscarFechamento(const std::string& fechamento, std::size_t de, std::size_t fim) {
    auto [cursor, novo] = cursores_.try_emplace(fechamento, Cursor{de, std::string::npos});
    if (novo || de < cursor->second.buscadoDe || de > cursor->second.achadoEm) {
      cursor->second = Cursor{de, minusculo_.find(fechamento, de)};
    }
    const std::size_t achado = cursor->second.achadoEm;
    if (achado == std::string::npos || achado + fechamento.size() > fim) return std::string::npos;
    return achado;
  }

  const TBxTagProcessor& processador_;
  std::string_view texto_;
  std::string minusculo_;
  std::unordered_map<std::string, Cursor> cursores_;
};

std::string TBxTagProcessor::TraduzirTexto(std::string_view texto) const {
  if (!TraduzirTags) {
    std::string saida;
    AnexaTextoLiteral(saida, texto);
    return saida;
  }
  return Traducao(*this, texto).traduzir(0, texto.size());
}

}  // namespace bobinix
