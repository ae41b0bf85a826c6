/*
 * Runs the monitor from one thread: a loop sleeps until a timer is due or a signal arrives, then
 * reloads if asked, checks the paused files and fires the due timers. The service class is also
 * the environment the job engine works in, handing it timers, time and settings and receiving its
 * finished jobs. A failed job is recorded as a pause under the timer of its kind, and a later turn
 * of the loop switches that timer on again once the file differs. Because everything happens in
 * that loop, the pauses and settings need no locking.
 */
#include "app/ServicoSemTela.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "app/LacoTemporizadores.h"
#include "app/PastaMonitor.h"
#include "app/RegistroDiario.h"
#include "base/Ansi.h"
#include "format/Strings.h"
#include "monitor/ArquivoConfiguracao.h"
#include "monitor/InfoSistema.h"
#include "monitor/MonitorTrabalhos.h"
#include "monitor/TrabalhosTexto.h"
#include "platform/Files.h"
#include "platform/ServiceSignals.h"
#include "platform/SingleInstance.h"

namespace bobinix::app {
namespace {

// How often a paused kind looks at the file it failed on.
constexpr std::chrono::milliseconds kVerificacaoPausa{1000};
// The longest sleep of the loop when no timer is on.
constexpr std::chrono::seconds kEsperaMaxima{60};

// A snapshot of a file's size and write time, compared later to tell whether somebody touched it.
// Either value stays empty when it cannot be read, so a missing file is a valid state and not an
// exception.
struct EstadoArquivo {
  std::filesystem::path caminho;
  std::string nome;
  std::optional<std::uintmax_t> tamanho;
  std::optional<std::filesystem::file_time_type> modificado;

  static EstadoArquivo De(const std::filesystem::path& caminho, std::string nome) {
    EstadoArquivo estado{caminho, std::move(nome), {}, {}};
    std::error_code erro;
    if (const auto tamanho = std::filesystem::file_size(caminho, erro); !erro) {
      estado.tamanho = tamanho;
    }
    if (const auto modificado = std::filesystem::last_write_time(caminho, erro); !erro) {
      estado.modificado = modificado;
    }
    return estado;
  }
  // The path and the name are left out: VerificarPausas compares two snapshots of the same path.
  bool operator==(const EstadoArquivo& outro) const {
    return tamanho == outro.tamanho && modificado == outro.modificado;
  }
};

// The service has no one to show a box to: a loyalty request left without
// an answer is said in its log, on one line.
std::string linhaNaoAtendido(const PedidoNaoAtendido& pedido) {
  const char* como =
      pedido.motivo == PedidoNaoAtendido::Motivo::Recusado ? "recusado" : "não impresso";
  return ansi("Pedido de fidelidade RELATORIO.TXT ") + ansi(como) + " (" +
         replaceAll(pedido.mensagem, "\r\n", " ") + ansi("): nada foi impresso; ") +
         kTrabalhoRelatorio + ansi(" fica na pasta, sem resposta.");
}

// The order of the tests decides: an error wins over the rest, and a missing route comes before
// the job's type, since a job without a route was not printed whatever its type. What is left at
// the end counts as printed.
std::string desfecho(const RegistroTrabalho& registro) {
  if (registro.Falhou()) return "ERRO: " + registro.erro;
  if (registro.semRota) return ansi("não impresso, fica na pasta");
  if (registro.tipo == TipoTrabalho::ArquivoPrograma) return "apagado";
  if (registro.tipo == TipoTrabalho::Gaveta) return "gaveta aberta";
  return "impresso";
}

std::string nomeDaLeitura(TipoTrabalho tipo) {
  return EhTrabalhoXML(tipo) ? "dos arquivos XML" : "dos arquivos de texto";
}

// The members are built in the order of their declaration, not of the constructor's list. The
// monitor receives *this, so the timer loop, the settings, the acceleration and the printers it
// may ask for stand before it. Destruction runs backwards, so the monitor goes before the loop and
// the printers it uses.
class ServicoSemTela final : public AmbienteMonitor {
 public:
  ServicoSemTela(const std::filesystem::path& pasta, RegistroDiario& registro,
                 Configuracao configuracao, int aceleracao, const RotasDePagina& rotas)
      : registro_(registro),
        configuracao_(std::move(configuracao)),
        aceleracao_(aceleracao),
        dados_(pasta),
        impressoraSistema_(rotas(pasta, dados_,
                                 [this](const PedidoNaoAtendido& pedido) {
                                   registro_.Escrever(linhaNaoAtendido(pedido));
                                 })),
        monitor_(pasta, *this, *impressoraSistema_) {}

  // What the settings give the report printers, as the window does when it
  // reads or saves them. A logo that cannot be read is logged: the
  // documents print without it.
  void AplicarConfiguracao() {
    try {
      impressoraSistema_->AplicarConfiguracao(configuracao_);
    } catch (const std::exception& erro) {
      registro_.Escrever(ansi("O logotipo dos documentos fiscais não foi carregado: ") +
                         erro.what());
    }
  }

  std::unique_ptr<Temporizador> CriarTemporizador(std::chrono::milliseconds intervalo,
                                                  std::function<void()> aoDisparar) override {
    // An interval of 1000 ms at acceleration 10 becomes 100 ms; the division drops fractions, so
    // at 3 it becomes 333 ms.
    return laco_.Criar(intervalo / aceleracao_, std::move(aoDisparar));
  }
  std::filesystem::file_time_type Agora() const override {
    return std::filesystem::file_time_type::clock::now();
  }
  void Dormir(std::chrono::milliseconds duracao) override {
    std::this_thread::sleep_for(duracao / aceleracao_);
  }
  Configuracao ConfiguracaoAtual() const override { return configuracao_; }

  void TrabalhoTerminado(const RegistroTrabalho& trabalho) override {
    const std::string linha = NomeTipoTrabalho(trabalho.tipo) + " | " + trabalho.arquivo + " | " +
                              trabalho.rota + " | " + desfecho(trabalho) + " | " +
                              std::to_string(trabalho.duracao.count()) + " ms";
    // A text job without a route is looked at every second: said once.
    if (trabalho.semRota && !semRotaAvisados_.insert(trabalho.arquivo).second) return;
    // A file that has had a route since is forgotten, so losing its route again is logged once
    // more.
    if (!trabalho.semRota) semRotaAvisados_.erase(trabalho.arquivo);
    registro_.Escrever(linha);
    for (const std::string& aviso : trabalho.avisos) {
      registro_.Escrever(NomeTipoTrabalho(trabalho.tipo) + " | " + trabalho.arquivo +
                         " | AVISO: " + aviso);
    }
    // The pause comes last, so the log shows the failure and its warnings before the line saying
    // that reading has stopped.
    if (trabalho.Falhou()) Pausar(trabalho);
  }

  // Runs until SIGTERM or SIGINT.
  void Executar(platform::ServiceSignals& sinais, const std::string& caminhoIni) {
    for (;;) {
      // With no pause pending, the sleep lasts until the next timer, 60 seconds at most. With one
      // pending, it is capped at 1000 ms divided by the acceleration, for instance 100 ms at 10,
      // so that a repaired file is noticed soon.
      const auto espera =
          laco_.AteOProximo(pausas_.empty() ? kEsperaMaxima : kVerificacaoPausa / aceleracao_);
      const platform::ProcessSignal sinal = sinais.wait(espera);
      // A stop is acted on before the timers fire, so no new job begins once it has been received.
      if (sinal == platform::ProcessSignal::stop) return;
      if (sinal == platform::ProcessSignal::reload) Recarregar(caminhoIni);
      VerificarPausas();
      laco_.DispararVencidos();
    }
  }

 private:
  // Two timers serve all the job types, one for the XML kinds and one for the rest, so a failure
  // in one text job pauses the other text jobs too.
  Temporizador& TemporizadorDo(TipoTrabalho tipo) {
    return EhTrabalhoXML(tipo) ? monitor_.TimerSAT() : monitor_.timerAtivo();
  }

  void Pausar(const RegistroTrabalho& trabalho) {
    const std::string nome = NomeExibido(trabalho.tipo, NomeArquivo(trabalho.arquivoPendente));
    // The snapshot is taken now, after the failure, as the state to compare with. The timer is the
    // key, so a second failure on the same timer replaces the first entry and one file at a time
    // holds back a kind.
    pausas_[&TemporizadorDo(trabalho.tipo)] = EstadoArquivo::De(trabalho.arquivoPendente, nome);
    registro_.Escrever(ansi("A leitura ") + nomeDaLeitura(trabalho.tipo) +
                       ansi(" fica parada até que o arquivo ") + nome +
                       ansi(" seja removido ou alterado, ou até um SIGHUP."));
  }

  void VerificarPausas() {
    for (auto it = pausas_.begin(); it != pausas_.end();) {
      const EstadoArquivo agora = EstadoArquivo::De(it->second.caminho, it->second.nome);
      // A size that cannot be read counts as removal. A file already gone when the pause was
      // recorded therefore ends it at the next check, although the two empty snapshots would
      // compare equal.
      const bool removido = !agora.tamanho.has_value();
      if (!removido && agora == it->second) {
        ++it;
        continue;
      }
      registro_.Escrever(ansi("O arquivo ") + it->second.nome +
                         ansi(" foi removido ou alterado: a leitura recomeça."));
      it->first->SetEnabled(true);
      // erase returns the next entry, so the loop advances here and not in its header; using the
      // erased iterator would be undefined behaviour.
      it = pausas_.erase(it);
    }
  }

  void Recarregar(const std::string& caminhoIni) {
    try {
      // Read into a fresh value and moved in afterwards: the previous settings do not leak into
      // the new ones, and an exception while reading leaves the current ones in use.
      Configuracao configuracao;
      const bool lida = LerConfiguracao(caminhoIni, configuracao);
      configuracao_ = std::move(configuracao);
      if (lida) AplicarConfiguracao();
      registro_.Escrever(ansi("SIGHUP: configurações relidas de ") + caminhoIni +
                         ansi("; a leitura da pasta recomeça."));
    } catch (const std::exception& erro) {
      registro_.Escrever(ansi("SIGHUP: as configurações não foram relidas: ") + erro.what());
    }
    // Reached after a failed reading as well: SIGHUP lifts the pauses even when the settings stay
    // as they were. They are dropped without looking at their files, and a job that fails again
    // makes a new one.
    pausas_.clear();
    monitor_.SetAtivo(true);
  }

  RegistroDiario& registro_;
  Configuracao configuracao_;
  int aceleracao_;
  LacoTemporizadores laco_;
  // The data module lives as long as the service, so the loyalty log's
  // switch passes from one request to the next.
  TDados dados_;
  std::unique_ptr<ImpressoraSistema> impressoraSistema_;
  MonitorTrabalhos monitor_;
  // Holds timers owned elsewhere; they are used as keys and to switch reading on again.
  std::map<Temporizador*, EstadoArquivo> pausas_;
  std::set<std::string> semRotaAvisados_;
};

void escreverErro(const std::string& mensagem) {
  std::fputs((ansiToUtf8(mensagem) + "\n").c_str(), stderr);
}

}  // namespace

std::unique_ptr<ImpressoraSistema> SemRotasDePagina(const std::filesystem::path&, TDados&,
                                                    std::function<void(const PedidoNaoAtendido&)>) {
  return std::make_unique<ImpressoraSistemaIndisponivel>();
}

int ExecutarSemTela(const std::filesystem::path& pastaPedida, int aceleracao,
                    const RotasDePagina& rotas) {
  platform::ServiceSignals sinais;
  try {
    const std::filesystem::path pasta = PastaDoMonitor(pastaPedida);
    const auto trava = platform::SingleInstanceLock::acquire(NomeDaTrava(pasta));
    if (!trava) {
      // Goes to standard error alone: the log in the folder is opened after the lock is held, so a
      // refused second monitor writes nothing there.
      escreverErro(MensagemJaEmExecucao());
      return 1;
    }
    RegistroDiario registro(pasta);
    const std::string caminhoIni = CaminhoConfiguracao(ansiPath(pasta / ""));
    Configuracao configuracao;
    const bool lida = LerConfiguracao(caminhoIni, configuracao);
    ServicoSemTela servico(pasta, registro, std::move(configuracao), aceleracao, rotas);
    // Without a settings file the printers keep the state they were built with.
    if (lida) servico.AplicarConfiguracao();
    registro.Escrever(
        "Bobinix " + VersaoExe() + ansi(" monitorando a pasta ") + ansiPath(pasta) +
        (lida ? ansi(" com as configurações de ") + caminhoIni
              : ansi(" com as configurações de fábrica (") + caminhoIni + ansi(" não existe)")));
    servico.Executar(sinais, caminhoIni);
    registro.Escrever("Bobinix encerrado.");
    return 0;
  } catch (const std::exception& falha) {
    escreverErro(falha.what());
    return 1;
  }
}

}  // namespace bobinix::app
