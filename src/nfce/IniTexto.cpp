/*
 * Parses the whole INI text once in the constructor and answers lookups from the stored sections.
 * Lookups scan in file order, so the first of two equal keys wins.
 */
#include "nfce/IniTexto.h"

#include "format/Ansi.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

bool mesmoNome(std::string_view a, std::string_view b) {
  return upperAnsi(a) == upperAnsi(b);
}

}  // namespace

TIniTexto::TIniTexto(std::string_view texto) {
  Secao* atual = nullptr;
  while (!texto.empty()) {
    const size_t fim = texto.find('\n');
    const std::string linha = trim(texto.substr(0, fim));
    texto = fim == std::string_view::npos ? std::string_view() : texto.substr(fim + 1);
    if (linha.empty() || linha.front() == ';' || linha.front() == '#') continue;
    if (linha.front() == '[' && linha.back() == ']') {
      const std::string nome = trim(std::string_view(linha).substr(1, linha.size() - 2));
      // A repeated section continues the first one.
      const size_t i = indice(nome);
      // The pointer is set again whenever a section is added, so growth of the vector cannot leave
      // it pointing at old storage.
      atual = i < secoes_.size() ? &secoes_[i] : &secoes_.emplace_back(Secao{nome, {}});
      continue;
    }
    const size_t igual = linha.find('=');
    // Entries before the first section header, and lines without "=", are dropped.
    if (!atual || igual == std::string::npos) continue;
    // The split is at the first "=", so "URL=a?p=1" gives key "URL" and value "a?p=1".
    atual->entradas.emplace_back(trim(std::string_view(linha).substr(0, igual)),
                                 trim(std::string_view(linha).substr(igual + 1)));
  }
}

size_t TIniTexto::indice(std::string_view nome) const {
  for (size_t i = 0; i < secoes_.size(); ++i) {
    if (mesmoNome(secoes_[i].nome, nome)) return i;
  }
  return secoes_.size();
}

const TIniTexto::Secao* TIniTexto::secao(std::string_view nome) const {
  const size_t i = indice(nome);
  return i < secoes_.size() ? &secoes_[i] : nullptr;
}

bool TIniTexto::TemSecao(std::string_view nome) const {
  return secao(nome) != nullptr;
}

std::optional<std::string> TIniTexto::Valor(std::string_view nome, std::string_view chave) const {
  const Secao* s = secao(nome);
  if (!s) return std::nullopt;
  for (const auto& [k, v] : s->entradas) {
    // A key written as "key=" returns an empty string, which differs from the nullopt of an absent
    // key.
    if (mesmoNome(k, chave)) return v;
  }
  return std::nullopt;
}

std::vector<std::string> TIniTexto::Chaves(std::string_view nome) const {
  std::vector<std::string> chaves;
  if (const Secao* s = secao(nome)) {
    for (const auto& entrada : s->entradas) chaves.push_back(entrada.first);
  }
  return chaves;
}

}  // namespace bobinix
