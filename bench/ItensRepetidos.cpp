/*
 * Cuts a sample into head, first item's body and tail, then puts numbered copies of the body
 * between the other two.
 */
#include "ItensRepetidos.h"

#include "platform/Files.h"

namespace bobinix {

std::string ComItensRepetidos(const std::string& caminho, int itens) {
  const std::string amostra = readFile(caminho);
  const size_t abre = amostra.find("<det nItem=");
  const size_t corpo = amostra.find('>', abre) + 1;
  const std::string item = amostra.substr(corpo, amostra.find("</det>", corpo) - corpo);
  std::string texto = amostra.substr(0, abre);
  for (int numero = 1; numero <= itens; ++numero)
    texto += "<det nItem=\"" + std::to_string(numero) + "\">" + item + "</det>\n";
  const std::string fecha = "</det>";
  // Searching backwards drops all of the sample's own items, not just the first.
  return texto + amostra.substr(amostra.rfind(fecha) + fecha.size());
}

}  // namespace bobinix
