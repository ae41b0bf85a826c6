/*
 * Runs print jobs found as files in the drop folder, driven by two timers: one for the XML
 * documents, one for the text jobs. Each pass lists the folder, drops files still being written,
 * takes a copy of the settings and hands the job to executar, which times it, turns exceptions
 * into a record and reports it to the environment. A timer is off while its job runs and stays off
 * after a failure, until SetAtivo turns it on again. The XML pass does one job; the text pass
 * works through its listing.
 */
#include "monitor/MonitorTrabalhos.h"

#include "base/Ansi.h"
#include "base/Errors.h"
#include "format/Convert.h"
#include "format/Strings.h"

namespace bobinix {
namespace {

bool reconheceXML(std::string_view nome) {
  return TipoTrabalhoXML(nome).has_value();
}

bool reconheceTexto(std::string_view nome) {
  return TipoTrabalhoTexto(nome).has_value();
}

bool nomeLevaCSC(TipoTrabalho tipo) {
  return tipo == TipoTrabalho::NFCe || tipo == TipoTrabalho::NFCeCancelada;
}

// An error's text with the job's name as it is shown.
std::string mensagemExibida(TipoTrabalho tipo, const std::string& nome, std::string mensagem) {
  // Only names that carry the CSC need hiding; an error text may quote the file name, and the CSC
  // with it.
  if (!nomeLevaCSC(tipo)) return mensagem;
  const std::string exibido = NomeSemCSC(nome);
  // The search resumes after the inserted name, so the loop ends even when the shown name equals
  // or contains the original.
  for (size_t pos = mensagem.find(nome); pos != std::string::npos;
       pos = mensagem.find(nome, pos + exibido.size())) {
    mensagem.replace(pos, nome.size(), exibido);
  }
  return mensagem;
}

std::string rotaTexto(TipoTrabalho tipo, const Configuracao& configuracao) {
  // Describes the route for the job's record; the printing itself is decided elsewhere. A TEF job
  // without the barcode option falls through to the common order: the raw port first, then the
  // system printer. A value of spaces counts as empty.
  switch (tipo) {
    case TipoTrabalho::ArquivoPrograma:
      return "nenhuma (apagado)";
    case TipoTrabalho::Gaveta:
      return ansi("impressora compartilhada BEMATECH");
    case TipoTrabalho::TEF:
      if (configuracao.chkCodigoBarra) return ansi("impressora do sistema (lista com códigos)");
      [[fallthrough]];
    default:
      if (!trimView(configuracao.PORTA_IMP).empty()) return "porta " + trim(configuracao.PORTA_IMP);
      if (!trimView(configuracao.edtImpressora).empty()) {
        return "impressora do sistema " + configuracao.edtImpressora;
      }
      return "nenhuma (PORTA_IMP e Impressora vazios)";
  }
}

}  // namespace

// The timer callbacks capture this, so the object must stay at the same address for as long as the
// timers exist.
MonitorTrabalhos::MonitorTrabalhos(std::filesystem::path pasta, AmbienteMonitor& ambiente,
                                   ImpressoraSistema& impressoraSistema)
    : pasta_(std::move(pasta)),
      ambiente_(ambiente),
      fiscais_(componentes_, pasta_, impressoraSistema),
      texto_(pasta_, impressoraSistema, ambiente),
      timerSAT_(ambiente.CriarTemporizador(kIntervaloTimerSAT, [this] { TimerSATTimer(); })),
      timerAtivo_(ambiente.CriarTemporizador(kIntervaloTimerAtivo, [this] { timerAtivoTimer(); })) {
}

MonitorTrabalhos::~MonitorTrabalhos() = default;

// Also the way to resume after a failed job, which leaves its timer off.
void MonitorTrabalhos::SetAtivo(bool ativo) {
  timerSAT_->SetEnabled(ativo);
  timerAtivo_->SetEnabled(ativo);
}

void MonitorTrabalhos::TimerSATTimer() {
  // One job per pass: the first file a kind recognises that is ready.
  for (const EntradaPasta& entrada :
       emEscritaXML_.Prontos(pasta_.ListarXML(reconheceXML), ambiente_.Agora())) {
    const auto tipo = TipoTrabalhoXML(entrada.nome);
    // Switched off only once a ready file is found, so an idle pass leaves the timer running.
    timerSAT_->SetEnabled(false);
    // One copy serves the whole job, so a save made in the window meanwhile cannot mix old and new
    // values.
    const Configuracao configuracao = ambiente_.ConfiguracaoAtual();
    const bool feito =
        executar(*tipo, entrada, fiscais_.Rota(*tipo, entrada.nome, configuracao), [&] {
          switch (*tipo) {
            case TipoTrabalho::CFeCancelamento:
              fiscais_.ImprimirCFeCancelamento(entrada, configuracao);
              break;
            case TipoTrabalho::CFeVenda:
              fiscais_.ImprimirCFe(entrada, configuracao);
              break;
            case TipoTrabalho::NFCe:
              fiscais_.ImprimirNFCe(entrada, configuracao);
              break;
            // Any XML kind not named above is printed as a cancelled NFC-e.
            default:
              fiscais_.ImprimirNFCeCancelada(entrada, configuracao);
              break;
          }
          return Desfecho::Feito;
        });
    // After a failure the timer stays off, so the same file is not tried again on every tick.
    if (feito) timerSAT_->SetEnabled(true);
    return;
  }
}

void MonitorTrabalhos::timerAtivoTimer() {
  ProcessarArquivosTXT();
}

void MonitorTrabalhos::ProcessarArquivosTXT() {
  for (const EntradaPasta& entrada :
       emEscritaTexto_.Prontos(pasta_.ListarTexto(reconheceTexto), ambiente_.Agora())) {
    const auto tipo = TipoTrabalhoTexto(entrada.nome);
    timerAtivo_->SetEnabled(false);
    const Configuracao configuracao = ambiente_.ConfiguracaoAtual();
    const bool feito = executar(*tipo, entrada, rotaTexto(*tipo, configuracao),
                                [&] { return trabalhoTexto(*tipo, entrada, configuracao); });
    // Leaves the rest of the listing untouched and the timer off; files that arrived during the
    // pass would have waited for the next one anyway.
    if (!feito) return;
  }
  timerAtivo_->SetEnabled(true);
}

MonitorTrabalhos::Desfecho MonitorTrabalhos::trabalhoTexto(TipoTrabalho tipo,
                                                           const EntradaPasta& entrada,
                                                           const Configuracao& configuracao) {
  if (tipo == TipoTrabalho::ArquivoPrograma) {
    ApagarArquivo(entrada.caminho);
    return Desfecho::Feito;
  }
  // The file is deleted only after the drawer command returns, so a failed opening keeps the job.
  if (tipo == TipoTrabalho::Gaveta) {
    texto_.AbrirGaveta();
    ApagarArquivo(entrada.caminho);
    return Desfecho::Feito;
  }
  esperarTimerTEF(configuracao);
  // Gone during the wait: nothing to do.
  std::error_code erro;
  // With the error code the check does not throw; a failed query counts as the file being gone.
  if (!std::filesystem::exists(entrada.caminho, erro)) return Desfecho::Ausente;
  const DesfechoTexto desfecho = tipo == TipoTrabalho::TEF
                                     ? texto_.ImprimirTEF(entrada.caminho, configuracao)
                                     : texto_.ImprimirRelatorio(entrada.caminho, configuracao);
  // Every outcome but a finished print is recorded as having no route.
  return desfecho == DesfechoTexto::Impresso ? Desfecho::Feito : Desfecho::SemRota;
}

void MonitorTrabalhos::esperarTimerTEF(const Configuracao& configuracao) {
  // An empty setting means no wait; "5" sleeps five seconds before the file is looked at again. An
  // exception raised here fails the job like a printing error.
  if (configuracao.TIMER_TEF.empty()) return;
  const int segundos = strToInt(configuracao.TIMER_TEF);
  // A negative wait would never end.
  if (segundos < 0) {
    throw Exception(ansi("TIMER_TEF deve ser um número inteiro de segundos, zero ou mais: ") +
                    configuracao.TIMER_TEF);
  }
  ambiente_.Dormir(std::chrono::seconds(segundos));
}

std::string NomeExibido(TipoTrabalho tipo, const std::string& nome) {
  return nomeLevaCSC(tipo) ? NomeSemCSC(nome) : nome;
}

std::filesystem::path MonitorTrabalhos::arquivoPendente(TipoTrabalho tipo,
                                                        const EntradaPasta& entrada) const {
  // Tells the user which file still holds the failed job. A text route may already have moved it
  // to its work file, so when the original name is gone the work file's path is given for TEF and
  // report jobs.
  std::error_code erro;
  if (std::filesystem::exists(entrada.caminho, erro)) return entrada.caminho;
  if (tipo == TipoTrabalho::TEF) return pasta_.Arquivo(kTrabalhoTEF);
  if (tipo == TipoTrabalho::Relatorio) return pasta_.Arquivo(kTrabalhoRelatorio);
  return entrada.caminho;
}

template <class Trabalho>
bool MonitorTrabalhos::executar(TipoTrabalho tipo, const EntradaPasta& entrada, std::string rota,
                                Trabalho&& trabalho) {
  // The steady clock keeps the duration right when the system time is changed during a job.
  const auto inicio = std::chrono::steady_clock::now();
  RegistroTrabalho registro;
  registro.tipo = tipo;
  registro.arquivo = NomeExibido(tipo, entrada.nome);
  registro.rota = std::move(rota);
  try {
    const Desfecho desfecho = trabalho();
    // Returns before the report, so a vanished file leaves no record and counts as done, which
    // lets the pass go on.
    if (desfecho == Desfecho::Ausente) return true;
    registro.semRota = desfecho == Desfecho::SemRota;
  } catch (const std::exception& erro) {
    registro.erro = mensagemExibida(tipo, entrada.nome, erro.what());
  } catch (...) {
    registro.erro = "Erro desconhecido";
  }
  // Said even when the job failed after them, so none is left for the next.
  registro.avisos = fiscais_.TomarAvisos();
  // Must follow the try block, since the failure is read from what was recorded there.
  if (registro.Falhou()) registro.arquivoPendente = arquivoPendente(tipo, entrada);
  registro.duracao = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - inicio);
  // The caller's timer is still off during this call; it is switched on again only after a true
  // result.
  ambiente_.TrabalhoTerminado(registro);
  return !registro.Falhou();
}

}  // namespace bobinix
