#pragma once

// The lists of the document models (items, payments, fiscal notes): they own
// their items and keep them in document order. Items are large and a
// document may hold a thousand: they are never moved once added, so adding
// one costs the same at any length and a reference to an item stays good.

#include <cstddef>
#include <deque>

namespace bobinix {

template <class Item>
class TColecao {
 public:
  // A new item at the end, in its default state.
  Item& Add() { return itens_.emplace_back(); }
  void Clear() { itens_.clear(); }
  int Count() const { return static_cast<int>(itens_.size()); }
  bool empty() const { return itens_.empty(); }

  Item& operator[](size_t indice) { return itens_.at(indice); }
  const Item& operator[](size_t indice) const { return itens_.at(indice); }

  auto begin() { return itens_.begin(); }
  auto end() { return itens_.end(); }
  auto begin() const { return itens_.begin(); }
  auto end() const { return itens_.end(); }

 private:
  std::deque<Item> itens_;
};

}  // namespace bobinix
