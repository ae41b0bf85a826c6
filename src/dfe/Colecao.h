#pragma once

// The lists of the document models (items, payments, fiscal notes): they own
// their items and keep them in document order. Items are large and a
// document may hold a thousand: they are never moved once added, so adding
// one costs the same at any length and a reference to an item stays good.
// Most lists of an item (imports, batches, weapons...) stay empty: an empty
// list allocates nothing.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace bobinix {

template <class Item>
class TColecao {
  using Itens = std::vector<std::unique_ptr<Item>>;

  // Walks the items themselves rather than their owners.
  template <class Visto, class Base>
  class Iterador {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = Visto*;
    using reference = Visto&;

    Iterador() = default;
    explicit Iterador(Base base) : base_(base) {}
    reference operator*() const { return **base_; }
    pointer operator->() const { return base_->get(); }
    Iterador& operator++() {
      ++base_;
      return *this;
    }
    Iterador operator++(int) { return Iterador(base_++); }
    bool operator==(const Iterador&) const = default;

   private:
    Base base_{};
  };

 public:
  using iterator = Iterador<Item, typename Itens::iterator>;
  using const_iterator = Iterador<const Item, typename Itens::const_iterator>;

  TColecao() = default;
  TColecao(const TColecao& outra) { *this = outra; }
  TColecao& operator=(const TColecao& outra) {
    if (this == &outra) return *this;
    Itens copia;
    copia.reserve(outra.itens_.size());
    for (const auto& item : outra.itens_) copia.push_back(std::make_unique<Item>(*item));
    itens_ = std::move(copia);
    return *this;
  }
  TColecao(TColecao&&) noexcept = default;
  TColecao& operator=(TColecao&&) noexcept = default;

  // A new item at the end, in its default state.
  Item& Add() { return *itens_.emplace_back(std::make_unique<Item>()); }
  void Clear() { itens_.clear(); }
  int Count() const { return static_cast<int>(itens_.size()); }
  bool empty() const { return itens_.empty(); }

  Item& operator[](size_t indice) { return *itens_.at(indice); }
  const Item& operator[](size_t indice) const { return *itens_.at(indice); }

  iterator begin() { return iterator(itens_.begin()); }
  iterator end() { return iterator(itens_.end()); }
  const_iterator begin() const { return const_iterator(itens_.begin()); }
  const_iterator end() const { return const_iterator(itens_.end()); }

 private:
  Itens itens_;
};

}  // namespace bobinix
