/*
 * Collects lines, calls mudou after each change and joins the lines on request.
 */
#include "posprinter/TextBuffer.h"

namespace bobinix {

void TextBuffer::Add(std::string linha) {
  linhas_.push_back(std::move(linha));
  mudou();
}

void TextBuffer::Clear() {
  // Clearing an empty buffer is no change, so mudou is not called.
  if (linhas_.empty()) return;
  linhas_.clear();
  mudou();
}

// The terminator also follows the last line.
std::string TextBuffer::Text(std::string_view terminador) const {
  std::size_t tamanho = 0;
  for (const std::string& linha : linhas_) tamanho += linha.size() + terminador.size();
  std::string texto;
  texto.reserve(tamanho);
  for (const std::string& linha : linhas_) {
    texto += linha;
    texto += terminador;
  }
  return texto;
}

}  // namespace bobinix
