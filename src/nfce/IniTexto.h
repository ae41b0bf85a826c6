#pragma once

// A small reader of INI text as the service table needs it: [sections] of
// key=value lines, names compared without regard to letter case, lines
// starting with ";" or "#" ignored.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bobinix {

class TIniTexto {
 public:
  explicit TIniTexto(std::string_view texto);

  bool TemSecao(std::string_view secao) const;
  // The value of the key (trimmed), or nothing when the key is absent.
  std::optional<std::string> Valor(std::string_view secao, std::string_view chave) const;
  // Key names of a section, in file order.
  std::vector<std::string> Chaves(std::string_view secao) const;

 private:
  struct Secao {
    std::string nome;
    std::vector<std::pair<std::string, std::string>> entradas;
  };
  // Position of the section, or the number of sections when absent.
  size_t indice(std::string_view nome) const;
  const Secao* secao(std::string_view nome) const;

  std::vector<Secao> secoes_;
};

}  // namespace bobinix
