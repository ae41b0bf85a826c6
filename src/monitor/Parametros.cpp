/*
 * Parameter strings and other separated lists are read and edited by cutting one item at a time
 * off the front. cortaPrimeiro makes each cut as views into the caller's text, and the item
 * functions loop on what it leaves until nothing remains. ValorParametro works apart from this, by
 * direct search. The editing functions change the caller's string in place, so views taken from it
 * before the change must not be used after it.
 */
#include "monitor/Parametros.h"

#include <utility>

namespace bobinix {
namespace {

// One item of a list and what follows it. Walking with views keeps long
// lists linear instead of erasing from the front item by item.
struct Corte {
  std::string_view item;
  std::string_view itemComSeparador;
  std::string_view resto;
};

Corte cortaPrimeiro(std::string_view texto, std::string_view sep) {
  // An empty separator is never found.
  const size_t pos = sep.empty() ? std::string_view::npos : texto.find(sep);
  // Without a separator the whole text is the item and resto is empty, which ends the callers'
  // loops. A closing separator also leaves resto empty, so "A;º" is one item, with no empty one
  // after it.
  if (pos == std::string_view::npos) return {texto, texto, {}};
  const size_t fim = pos + sep.size();
  return {texto.substr(0, pos), texto.substr(0, fim), texto.substr(fim)};
}

int resolveIndice(std::string_view texto, int n, std::string_view sep) {
  // The separator count is the index of the last closed item: "A;ºB;º" gives 2, so B, while "A;ºB"
  // gives 1, so A.
  return n == -1 ? ContaOcorrencias(texto, sep) : n;
}

}  // namespace

std::string ValorParametro(std::string_view nome, std::string_view texto) {
  if (nome.empty()) return {};
  const size_t chave = texto.find(std::string(nome) + "=");
  if (chave == std::string_view::npos) return {};
  const size_t inicio = texto.find('=', chave) + 1;
  const size_t fim = texto.find(';', inicio);
  // The value stops at ";" alone, so the BA byte of the separator is never part of it. With no ";"
  // the npos count takes the rest of the text.
  return std::string(texto.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
}

void RemoveParametro(std::string& texto, std::string_view nome) {
  // Kept items are gathered in a second string because the loop's views still point into texto.
  std::string restantes;
  restantes.reserve(texto.size());
  for (std::string_view resto = texto; !resto.empty();) {
    const Corte corte = cortaPrimeiro(resto, kSeparadorItem);
    if (NomeItem(corte.itemComSeparador) != nome) restantes += corte.itemComSeparador;
    resto = corte.resto;
  }
  texto = std::move(restantes);
}

std::string NomeItem(std::string_view item) {
  const size_t igual = item.find('=');
  return igual == std::string_view::npos ? std::string() : std::string(item.substr(0, igual));
}

std::string PrimeiroItem(std::string_view texto, std::string_view sep, bool comSeparador) {
  const Corte corte = cortaPrimeiro(texto, sep);
  return std::string(comSeparador ? corte.itemComSeparador : corte.item);
}

void RemovePrimeiroItem(std::string& texto, std::string_view sep) {
  texto = std::string(cortaPrimeiro(texto, sep).resto);
}

std::string ItemN(std::string_view texto, int n, std::string_view padrao, std::string_view sep) {
  if (texto.empty()) return {};
  n = resolveIndice(texto, n, sep);
  std::string_view item;
  int contados = 0;
  for (std::string_view resto = texto; !resto.empty();) {
    const Corte corte = cortaPrimeiro(resto, sep);
    item = corte.item;
    resto = corte.resto;
    // An n of 0, or one past the end, never matches, so the loop runs out with item holding the
    // last one.
    if (++contados == n) break;
  }
  return std::string(item.empty() ? padrao : item);
}

void RemoveItemN(std::string& texto, int n, std::string_view sep) {
  n = resolveIndice(texto, n, sep);
  std::string_view resto = texto;
  for (int contados = 1; !resto.empty(); ++contados) {
    const Corte corte = cortaPrimeiro(resto, sep);
    if (contados == n) {
      // resto is the tail of texto, so the size difference is the item's offset: in "A=1;ºB=2;º",
      // 10 bytes, item 2 starts at 10 - 5 = 5. The erase invalidates resto, hence the immediate
      // return.
      const size_t inicio = texto.size() - resto.size();
      texto.erase(inicio, corte.itemComSeparador.size());
      return;
    }
    resto = corte.resto;
  }
}

int ContaOcorrencias(std::string_view texto, std::string_view sub) {
  int ocorrencias = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto.substr(i).starts_with(sub)) ++ocorrencias;
  }
  return ocorrencias;
}

}  // namespace bobinix
