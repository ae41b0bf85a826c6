/*
 * Folds job results into the tooltip's text. Errors sit in two slots, one for XML jobs and one for
 * text jobs, and PausadoPorErro holds while either is filled.
 */
#include "app/EstadoMonitor.h"

#include "base/Ansi.h"

namespace bobinix::app {

void EstadoMonitor::SetAtivo(bool ativo) {
  ativo_ = ativo;
  if (ativo) {
    erroXML_.reset();
    erroTexto_.reset();
  }
}

void EstadoMonitor::TrabalhoTerminado(const RegistroTrabalho& registro, const std::string& hora) {
  // A success clears the error of its own kind only; a failure leaves ultimoImpresso_ as it was.
  std::optional<std::string>& erro = EhTrabalhoXML(registro.tipo) ? erroXML_ : erroTexto_;
  if (registro.Falhou()) {
    erro = registro.erro;
    return;
  }
  erro.reset();
  // Jobs without a route, program files and the drawer clear the error too, but do not count as
  // printed.
  const bool impresso = !registro.semRota && registro.tipo != TipoTrabalho::ArquivoPrograma &&
                        registro.tipo != TipoTrabalho::Gaveta;
  if (impresso) ultimoImpresso_ = registro.arquivo + ansi(" às ") + hora;
}

std::string EstadoMonitor::Dica() const {
  std::string dica = "Bobinix\n";
  // Being switched off hides the pause in this line, yet the errors are still listed below.
  if (!ativo_) {
    dica += ansi("Desativado: nenhum arquivo é lido até que se clique em Ativar");
  } else if (!PausadoPorErro()) {
    dica += ansi("Ativo: lendo a pasta");
  } else {
    dica += ansi("Parado por erro (Desativar e Ativar para retomar)");
  }
  if (erroXML_) dica += ansi("\nLeitura dos XML parada: ") + *erroXML_;
  if (erroTexto_) dica += ansi("\nLeitura dos arquivos de texto parada: ") + *erroTexto_;
  dica += ansi("\nÚltimo impresso: ") + (ultimoImpresso_.empty() ? "nenhum" : ultimoImpresso_);
  return dica;
}

}  // namespace bobinix::app
