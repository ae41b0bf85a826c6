/*
 * Covers the functions that read and edit parameter strings, which are lists of NAME=value items
 * closed by a separator. Some functions look items up by name, others by position, and the
 * removing ones change the string they are given. Much of what is fixed here concerns odd input:
 * items left unclosed, empty items, repeated names and positions that do not exist.
 */
#include "monitor/Parametros.h"

#include <gtest/gtest.h>

#include <string>

namespace bobinix {
namespace {

// Items of a parameter string, each closed by ";º".
std::string itens(std::initializer_list<std::string_view> items) {
  std::string text;
  // The last item is closed too; cases that need an unclosed item append it by hand.
  for (std::string_view item : items) (text += item) += kSeparadorItem;
  return text;
}

TEST(Parametros, ValorParametro) {
  const std::string beneficio =
      itens({"TP_RELATORIO=BENEFICIOCGS", "NM_GUIA=GUIA DE TESTE", "NM_EMPRESA=EMPRESA DE TESTE"});
  struct Case {
    std::string nome;
    std::string texto;
    std::string valor;
  };
  // The value runs from the first "=" after the name to the next ";" or the end of the text, so
  // "K=A=B" gives "A=B". With a repeated name the first one wins. An empty name gives "" even
  // though the text is full of "=" signs.
  const Case cases[] = {
      {"NM_GUIA", beneficio, "GUIA DE TESTE"},
      {"NM_EMPRESA", beneficio, "EMPRESA DE TESTE"},
      {"GUIA", beneficio, "GUIA DE TESTE"},  // found at the end of NM_GUIA
      {"NM_CLIENTE", beneficio, ""},
      {"nm_guia", beneficio, ""},  // keys are case-sensitive
      {"", beneficio, ""},
      {"K", itens({"K=1", "K=2"}), "1"},
      {"K", itens({"K=A=B"}), "A=B"},
      {"K", "K=sem separador", "sem separador"},
      {"K", "K=", ""},
      {"K", itens({"K=linha\r\nseguinte"}), "linha\r\nseguinte"},
      {"K", "K=a;b", "a"},  // a value ends at the first ";"
      {"K", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValorParametro(c.nome, c.texto), c.valor) << c.nome << " in " << c.texto;
  }
}

TEST(Parametros, RemoveParametro) {
  struct Case {
    std::string texto;
    std::string nome;
    std::string restante;
  };
  // Names must match whole here, unlike in ValorParametro, where "GUIA" also finds NM_GUIA. Every
  // item with the name goes, including an unclosed last one, and an unclosed item that stays gains
  // no separator.
  const Case cases[] = {
      {itens({"A=1", "B=2", "A=3"}), "A", itens({"B=2"})},
      {itens({"AB=1", "B=2"}), "A", itens({"AB=1", "B=2"})},  // whole names only
      {itens({"B=2"}) + "A=9", "A", itens({"B=2"})},
      {itens({"B=2"}) + "C=9", "A", itens({"B=2"}) + "C=9"},
      {itens({"A=1", "A=2"}), "A", ""},
      {"", "A", ""},
  };
  for (const Case& c : cases) {
    // The function edits its argument in place, so it works on a copy of the const case.
    std::string texto = c.texto;
    RemoveParametro(texto, c.nome);
    EXPECT_EQ(texto, c.restante) << c.nome << " from " << c.texto;
  }
}

// The name ends at the first "=". A text without "=" gives the same empty result as an item whose
// name is empty.
TEST(Parametros, NomeItem) {
  EXPECT_EQ(NomeItem("NM_GUIA=GUIA=X;\xBA"), "NM_GUIA");
  EXPECT_EQ(NomeItem("=valor"), "");
  EXPECT_EQ(NomeItem("sem igual"), "");
}

TEST(Parametros, PrimeiroItemAndRemovePrimeiroItem) {
  struct Case {
    std::string texto;
    std::string sep;
    std::string semSeparador;
    std::string comSeparador;
    std::string resto;
  };
  // In each row comSeparador followed by resto rebuilds texto, so taking and removing the first
  // item in turn loses nothing. A text without the separator is one single item and leaves nothing
  // behind.
  const Case cases[] = {
      {"a;b;", ";", "a", "a;", "b;"}, {";b", ";", "", ";", "b"},
      {"abc", ";", "abc", "abc", ""}, {"x\xBA;\xBAy", "\xBA;\xBA", "x", "x\xBA;\xBA", "y"},
      {"abc", "", "abc", "abc", ""},  // an empty separator never occurs
      {"", ";", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrimeiroItem(c.texto, c.sep, false), c.semSeparador) << c.texto;
    EXPECT_EQ(PrimeiroItem(c.texto, c.sep, true), c.comSeparador) << c.texto;
    std::string texto = c.texto;
    RemovePrimeiroItem(texto, c.sep);
    EXPECT_EQ(texto, c.resto) << c.texto;
  }
}

TEST(Parametros, ItemN) {
  struct Case {
    std::string texto;
    int n;
    std::string item;
  };
  // Positions start at 1. In the closed list "a;b;" a position of 0, -1 or past the end gives the
  // last item. In "a;b;c" the unclosed "c" is reached by 3, but -1 gives "b", the last closed
  // item. The default "x" replaces an empty item, yet an empty text still gives "".
  const Case cases[] = {
      {"a;b;", 1, "a"}, {"a;b;", 2, "b"},   {"a;b;", 9, "b"},  {"a;b;", -1, "b"},
      {"a;b;", 0, "b"}, {"a;b;c", -1, "b"}, {"a;b;c", 3, "c"}, {"", 1, ""},
      {"", -1, ""},     {"a;;c;", 2, "x"},  {";b;", 1, "x"},   {"abc", -1, "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemN(c.texto, c.n, "x", ";"), c.item) << c.texto << " item " << c.n;
  }
}

TEST(Parametros, ItemNWithParameterSeparator) {
  // The "|" and "=" inside an item are plain text to ItemN, which splits only at the separator
  // passed in.
  const std::string lista = itens({"CD=1|DS=A", "CD=2|DS=B"});
  EXPECT_EQ(ItemN(lista, 1, "", kSeparadorItem), "CD=1|DS=A");
  EXPECT_EQ(ItemN(lista, -1, "", kSeparadorItem), "CD=2|DS=B");
}

TEST(Parametros, RemoveItemN) {
  struct Case {
    std::string texto;
    int n;
    std::string restante;
  };
  // A position of 0 or past the end removes nothing, whereas ItemN answers it with the last item.
  // As there, -1 means the last closed item: "a;b" loses "a;" and keeps "b".
  const Case cases[] = {
      {"a;b;c;", 1, "b;c;"},   {"a;b;c;", 2, "a;c;"},
      {"a;b;c;", 3, "a;b;"},   {"a;b;c;", -1, "a;b;"},
      {"a;b;c", 3, "a;b;"},    {"a;b;c;", 9, "a;b;c;"},
      {"a;b;c;", 0, "a;b;c;"}, {"a", 1, ""},
      {"a;b", -1, "b"},        {"", 1, ""},
  };
  for (const Case& c : cases) {
    std::string texto = c.texto;
    RemoveItemN(texto, c.n, ";");
    EXPECT_EQ(texto, c.restante) << c.texto << " item " << c.n;
  }
}

TEST(Parametros, ContaOcorrenciasCountsOverlaps) {
  EXPECT_EQ(ContaOcorrencias("aaa", "aa"), 2);
  // Matches may start at 0, 1 and 2, because the search moves on one character after each hit and
  // not past the match.
  EXPECT_EQ(ContaOcorrencias("aaaa", "aa"), 3);
  // With each item closed, the number of separators is the number of items.
  EXPECT_EQ(ContaOcorrencias(itens({"A=1", "B=2"}), kSeparadorItem), 2);
  EXPECT_EQ(ContaOcorrencias("abc", "x"), 0);
  EXPECT_EQ(ContaOcorrencias("ab", "abc"), 0);
  EXPECT_EQ(ContaOcorrencias("aAa", "a"), 2);
}

}  // namespace
}  // namespace bobinix
