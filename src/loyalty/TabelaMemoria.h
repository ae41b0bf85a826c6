#pragma once

// An in-memory table as the layouts read it: rows kept in the order of the
// index field (rows with the same key in arrival order), fields cut to their
// sizes as they are stored. Nothing is ever saved.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bobinix {

// Linha is a row struct with CortarCampos(), which cuts its texts to the
// table's field sizes.
template <class Linha>
class TabelaMemoria {
 public:
  using Indice = int32_t Linha::*;

  explicit TabelaMemoria(Indice indice) : indice_(indice) {}

  // Close, re-create and open: the producer's first step before each use.
  void Esvaziar() { linhas_.clear(); }

  void Adicionar(Linha linha) {
    linha.CortarCampos();
    const auto depoisDosIguais = std::upper_bound(
        linhas_.begin(), linhas_.end(), linha,
        [this](const Linha& a, const Linha& b) { return a.*indice_ < b.*indice_; });
    linhas_.insert(depoisDosIguais, std::move(linha));
  }

  const std::vector<Linha>& Linhas() const { return linhas_; }
  int Quantidade() const { return static_cast<int>(linhas_.size()); }

 private:
  Indice indice_;
  std::vector<Linha> linhas_;
};

}  // namespace bobinix
