/*
 * Finds each entry by the line break and date that open it, takes the text after the first " - "
 * and ends it where the next stamp begins.
 */
#include "RegistroTeste.h"

#include "platform/Files.h"

namespace bobinix::test {

std::vector<std::string> EntradasDoLog(const std::filesystem::path& pasta) {
  const std::filesystem::path arquivo = pasta / "LOGs" / "20240809_Log.txt";
  if (!std::filesystem::exists(arquivo)) return {};
  const std::string texto = readFile(ansiPath(arquivo));
  // Every entry starts a line with its time stamp.
  const std::string carimbo = "\r\n09/08/2024 ";
  std::vector<std::string> entradas;
  size_t inicio = texto.find(carimbo);
  while (inicio != std::string::npos) {
    const size_t mensagem = texto.find(" - ", inicio) + 3;
    const size_t proxima = texto.find(carimbo, mensagem);
    // The last entry has no stamp behind it, so its own closing CR LF is dropped.
    const size_t fim = proxima == std::string::npos ? texto.size() - 2 : proxima;
    entradas.push_back(texto.substr(mensagem, fim - mensagem));
    inicio = proxima;
  }
  return entradas;
}

}  // namespace bobinix::test
