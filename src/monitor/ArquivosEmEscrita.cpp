/*
 * Keeps a file back while its size or time is still changing between listings.
 */
#include "monitor/ArquivosEmEscrita.h"

namespace bobinix {

std::vector<EntradaPasta> ArquivosEmEscrita::Prontos(std::vector<EntradaPasta> listagem,
                                                     std::filesystem::file_time_type agora) {
  std::map<std::filesystem::path, Estado> atual;
  std::vector<EntradaPasta> prontos;
  for (EntradaPasta& entrada : listagem) {
    const auto anterior = anterior_.find(entrada.caminho);
    const bool vistoIgual = anterior != anterior_.end() &&
                            anterior->second.tamanho == entrada.tamanho &&
                            anterior->second.modificado == entrada.modificado;
    const bool mudouAgora = entrada.modificado > agora - kIdadeMinima;
    const bool noFuturo = entrada.modificado > agora;
    // Recorded before the move below and for skipped files too, so the next listing can compare
    // them.
    atual.emplace(entrada.caminho, Estado{entrada.tamanho, entrada.modificado});
    const bool mudouDesdeAnterior = anterior != anterior_.end() && !vistoIgual;
    // A first-seen file with an old time passes at once; one changed half a second ago waits, even
    // if it looks the same as before.
    if (mudouDesdeAnterior || (mudouAgora && !(noFuturo && vistoIgual))) continue;
    prontos.push_back(std::move(entrada));
  }
  // Replacing the map forgets files that left the folder.
  anterior_ = std::move(atual);
  return prontos;
}

}  // namespace bobinix
