/*
 * Claims a request file by renaming it to a work name, returns its text with uniform CR LF line
 * ends, and later deletes the work file and writes the reply.
 */
#include "loyalty/ArquivoRelatorio.h"

#include <algorithm>

#include "monitor/PastaTrabalhos.h"
#include "monitor/TrabalhosTexto.h"
#include "platform/Files.h"

namespace bobinix {

std::string TomarRelatorio(const std::filesystem::path& relatorio,
                           const std::filesystem::path& trabalho) {
  ApagarArquivo(trabalho);
  RenomearArquivo(relatorio, trabalho);
  return TextoEmLinhas(readFile(ansiPath(trabalho)));
}

void ResponderRelatorio(const std::filesystem::path& trabalho) {
  ApagarArquivo(trabalho);
  GravarRetorno(trabalho);
}

std::string TextoEmLinhas(std::string_view texto) {
  std::string linhas;
  linhas.reserve(texto.size() + 2);
  size_t inicio = 0;
  while (inicio < texto.size()) {
    const size_t fim = std::min(texto.find_first_of("\r\n", inicio), texto.size());
    linhas.append(texto.substr(inicio, fim - inicio)).append("\r\n");
    inicio = fim;
    // CR and LF are stepped over singly, so CR LF ends one line, while two LF in a row keep the
    // empty line between them.
    if (inicio < texto.size() && texto[inicio] == '\r') ++inicio;
    if (inicio < texto.size() && texto[inicio] == '\n') ++inicio;
  }
  return linhas;
}

}  // namespace bobinix
