#pragma once

// The driver's Buffer: the lines of tag-language text a document printer
// writes before Imprimir. An entry may itself hold line breaks.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bobinix {

class TextBuffer {
 public:
  void Add(std::string linha);
  void Clear();
  std::size_t Count() const { return linhas_.size(); }
  bool empty() const { return linhas_.empty(); }
  const std::string& operator[](std::size_t indice) const { return linhas_[indice]; }
  auto begin() const { return linhas_.begin(); }
  auto end() const { return linhas_.end(); }

  // Every line followed by the terminator.
  std::string Text(std::string_view terminador) const;

  // Called after every change (the driver prints a buffer grown too long).
  std::function<void()> AoMudar;

 private:
  void mudou() const {
    if (AoMudar) AoMudar();
  }

  std::vector<std::string> linhas_;
};

}  // namespace bobinix
