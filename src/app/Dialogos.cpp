/*
 * Converts the text to QString and hands it to the given Dialogos; the two functions differ only
 * in the icon.
 */
#include "app/Dialogos.h"

#include "report/QtText.h"

namespace bobinix::app {

void MostrarMensagem(Dialogos& dialogos, const std::string& texto) {
  dialogos.Mostrar(Dialogos::Icone::Nenhum, kTituloAplicacao, report::toQString(texto));
}

void MostrarErro(Dialogos& dialogos, const std::string& texto) {
  dialogos.Mostrar(Dialogos::Icone::Erro, kTituloAplicacao, report::toQString(texto));
}

}  // namespace bobinix::app
