/*
 * Decides from the content of a picture block which form it has and passes it to the matching
 * method of the printer model. The block is trimmed first, and an empty one yields no commands.
 */
#include "posprinter/BmpTag.h"

#include <algorithm>
#include <vector>

#include "format/Strings.h"
#include "posprinter/Base64.h"

namespace bobinix {
namespace {

bool ehArteAscii(std::string_view conteudo) {
  // Ten characters are enough to decide; a shorter text is judged whole.
  const std::string_view inicio = conteudo.substr(0, 10);
  return std::all_of(inicio.begin(), inicio.end(), [](char c) { return c == '0' || c == '1'; });
}

std::vector<std::string> linhasDe(std::string_view texto) {
  std::vector<std::string> linhas;
  while (!texto.empty()) {
    // Without a line break find gives npos, which becomes the end of the text.
    const std::size_t fim = std::min(texto.find('\n'), texto.size());
    std::string_view linha = texto.substr(0, fim);
    if (linha.ends_with('\r')) linha.remove_suffix(1);
    linhas.emplace_back(linha);
    texto.remove_prefix(std::min(fim + 1, texto.size()));
  }
  return linhas;
}

}  // namespace

std::string TraduzirConteudoBmp(TBxPosPrinterClass& modelo, std::string_view conteudo) {
  const std::string aparado = trim(conteudo);
  if (aparado.empty()) return {};
  // Must come before the Base64 test, which would also accept "0110".
  if (ehArteAscii(aparado)) return modelo.SeqImagem(RasterDeAscii(linhasDe(aparado)));
  if (EhBase64(aparado)) return modelo.SeqImagemDeBMP(DecodificarBase64(aparado));
  return modelo.SeqImagemDeArquivo(aparado);
}

}  // namespace bobinix
