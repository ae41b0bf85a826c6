/*
 * Checks the two promises of TColecao: a reference returned by Add stays good while the list
 * grows, and a copied or assigned list shares no items with its source.
 */
#include "dfe/Colecao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bobinix {
namespace {

struct Item {
  std::string nome;
};

// Takes the list as const, so reading through a const list is exercised too.
std::vector<std::string> nomes(const TColecao<Item>& lista) {
  std::vector<std::string> vistos;
  for (const Item& item : lista) vistos.push_back(item.nome);
  return vistos;
}

// Readers hold a reference to the item they fill while the list grows.
TEST(Colecao, ItemsStayWhereTheyAreAsTheListGrows) {
  TColecao<Item> lista;
  Item& primeiro = lista.Add();
  primeiro.nome = "1";
  for (int i = 2; i <= 1000; ++i) lista.Add().nome = std::to_string(i);
  // Equal addresses show that 999 further calls to Add moved nothing, so the reference is still
  // valid.
  EXPECT_EQ(&lista[0], &primeiro);
  EXPECT_EQ(lista.Count(), 1000);
  EXPECT_EQ(nomes(lista).back(), "1000");
  for (Item& item : lista) item.nome += "!";
  EXPECT_EQ(lista[999].nome, "1000!");
  // With 1000 items the last index is 999; the access is checked and throws.
  EXPECT_THROW(lista[1000], std::out_of_range);
}

TEST(Colecao, ACopyHasItsOwnItems) {
  TColecao<Item> lista;
  lista.Add().nome = "a";
  lista.Add().nome = "b";
  TColecao<Item> copia = lista;
  copia[0].nome = "x";
  copia.Add().nome = "c";
  EXPECT_EQ(nomes(lista), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(nomes(copia), (std::vector<std::string>{"x", "b", "c"}));
  // Assigning over a list of two items replaces them: three names result, not five.
  lista = copia;
  EXPECT_EQ(nomes(lista), nomes(copia));
  EXPECT_NE(&lista[0], &copia[0]);
}

}  // namespace
}  // namespace bobinix
