// A busy store's day in minutes: the headless monitor, its time sped up,
// prints what a point-of-sale application keeps dropping while the printer
// now refuses connections, stops reading, reads slowly or drops a job half
// way, and the computer is switched off once in the middle of a job. At the
// end every job is accounted for: printed once, byte for byte, or kept with
// its reason in the log. BX_SOAK_SEGUNDOS sets the length (120 s).

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "ImpressoraComFalhas.h"
#include "LoopbackListener.h"
#include "PastaLoja.h"
#include "PontoDeVenda.h"
#include "RecursosProcesso.h"
#include "platform/Files.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;
using test::Falha;
using test::JobLoja;
using test::TipoJob;

constexpr const char* kAceleracao = "60";
// XML files waiting in the folder: a busy store's queue.
constexpr size_t kFilaXML = 30;
constexpr auto kBatida = 20ms;
// A fault outlasts the port's 3-second timeout, so that jobs fail in it.
constexpr auto kEntreFalhas = 9s;
constexpr auto kDuracaoFalha = 4s;
const std::string kGaveta("\x1D\xF9\x20\x00\x1B\x74\x08\x1B\x76\x8C", 10);

std::chrono::seconds duracaoDoSoak() {
  const char* valor = std::getenv("BX_SOAK_SEGUNDOS");
  return std::chrono::seconds(valor ? std::atoi(valor) : 120);
}

int executar(const std::string& comando) {
  return std::system((comando + " >/dev/null 2>&1").c_str());
}

// The drawer's shared printer, BEMATECH, as a CUPS raw queue, when this
// machine has a scheduler and no queue of that name.
class FilaGaveta {
 public:
  explicit FilaGaveta(const test::LoopbackListener& impressora) {
    if (executar("lpstat -r | grep -q 'scheduler is running'") != 0) return;
    if (executar("lpstat -p BEMATECH") == 0) return;
    criada_ = executar("lpadmin -p BEMATECH -E -v socket://127.0.0.1:" +
                       std::to_string(impressora.port())) == 0;
  }
  ~FilaGaveta() {
    if (criada_) executar("lpadmin -x BEMATECH");
  }
  FilaGaveta(const FilaGaveta&) = delete;
  FilaGaveta& operator=(const FilaGaveta&) = delete;
  bool Criada() const { return criada_; }

 private:
  bool criada_ = false;
};

// The store's operator: reads the log, puts aside the files that cannot
// print here (a cancellation without a page printer, a text job's work file
// kept after a failure) and, once the printer is back, switches the
// monitor's reading on again (SIGHUP).
class Operador {
 public:
  Operador(const test::PastaLoja& loja, test::PontoDeVenda& pdv)
      : loja_(loja), pdv_(pdv), guardados_(loja.Fora() / "guardados") {
    fs::create_directories(guardados_);
  }

  void Atender(test::ProcessoMonitor& monitor, bool impressoraOk) {
    const std::string registro = loja_.Registro();
    for (size_t pos = registro.find("fica parada", lido_); pos != std::string::npos;
         pos = registro.find("fica parada", pos + 1)) {
      const size_t inicio = registro.find("o arquivo ", pos) + 10;
      const std::string arquivo = registro.substr(inicio, registro.find(" seja", inicio) - inicio);
      // A text job's work file is kept: its job never answers.
      if (arquivo.ends_with(".TMP")) GuardarTrabalhoDeTexto(arquivo);
      pausas_.push_back(arquivo);
    }
    lido_ = registro.size();
    if (pausas_.empty() || !impressoraOk) return;
    for (const std::string& arquivo : pausas_)
      if (arquivo.ends_with("canc-sat.xml")) Guardar(arquivo);
    pausas_.clear();
    monitor.Sinal(SIGHUP);
    ++retomadas_;
  }

  // What a killed monitor left under a work name.
  void GuardarTrabalhosDeTexto() {
    for (const char* trabalho : {"TEF.TMP", "RELATORIO.TMP"})
      if (loja_.Existe(trabalho)) GuardarTrabalhoDeTexto(trabalho);
  }

  const std::set<int>& TextosGuardados() const { return guardados_numeros_; }
  bool Guardado(const std::string& nome) const { return fs::exists(guardados_ / nome); }
  int Retomadas() const { return retomadas_; }

 private:
  void Guardar(const std::string& nome, const std::string& prefixo = {}) {
    std::error_code erro;
    fs::rename(loja_.Caminho() / nome, guardados_ / (prefixo + nome), erro);
  }

  void GuardarTrabalhoDeTexto(const std::string& trabalho) {
    const int numero = test::NumeroMarcado(readFile((loja_.Caminho() / trabalho).string()));
    Guardar(trabalho, std::to_string(numero) + "-");
    guardados_numeros_.insert(numero);
    pdv_.TextoAbandonado();
  }

  const test::PastaLoja& loja_;
  test::PontoDeVenda& pdv_;
  fs::path guardados_;
  size_t lido_ = 0;
  std::vector<std::string> pausas_;
  std::set<int> guardados_numeros_;
  int retomadas_ = 0;
};

// The job files still in the folder.
std::string trabalhosNaPasta(const test::PastaLoja& loja) {
  std::string nomes;
  for (const auto& entrada : fs::directory_iterator(loja.Caminho())) {
    const std::string nome = entrada.path().filename().string();
    if (nome.ends_with("-sat.xml") || nome.ends_with("-nfce.xml") || nome == "TEF.TXT" ||
        nome == "RELATORIO.TXT" || nome.ends_with(".TMP") || nome == "AbreGaveta.txt" ||
        nome == "bobinix.txt")
      nomes += " " + nome;
  }
  return nomes;
}

// The log lines of a job (the CSC in an NFC-e's name is masked there).
std::vector<std::string> linhasDoJob(const std::string& registro, std::string nome) {
  if (const size_t csc = nome.find("_CSC"); csc != std::string::npos)
    nome.replace(csc + 1, 3, "****");
  const std::string campo = "| " + nome + " | ";
  std::vector<std::string> linhas;
  for (size_t pos = registro.find(campo); pos != std::string::npos;
       pos = registro.find(campo, pos + 1))
    linhas.push_back(registro.substr(pos, registro.find('\n', pos) - pos));
  return linhas;
}

bool algumaDiz(const std::vector<std::string>& linhas, const std::string& trecho) {
  return std::any_of(linhas.begin(), linhas.end(),
                     [&](const std::string& linha) { return linha.find(trecho) != linha.npos; });
}

class Soak : public ::testing::Test {
 protected:
  Soak() : filaGaveta_(gaveta_), pdv_(loja_, filaGaveta_.Criada()), operador_(loja_, pdv_) {}

  void SetUp() override {
    const std::string porta = impressora_.Porta();
    loja_.Configurar("IN_SATESCPOS=1\r\nTP_MARCASAT=0\r\nSAT_ESCPOS=" + porta +
                     "\r\nIN_NFCEESCPOS=1\r\nTP_MARCANFCE=0\r\nNFCE_ESCPOS=" + porta +
                     "\r\nPORTA_IMP=" + porta + "\r\n");
    monitor_ = loja_.Iniciar({"--acelerar", kAceleracao});
  }

  // The store's day: jobs at every beat, a fault now and then, the computer
  // switched off once; the monitor's resources watched from a quarter on.
  void Expediente(std::chrono::seconds duracao) {
    const auto comeco = Relogio::now();
    proximaFalha_ = comeco + kEntreFalhas;
    while (Relogio::now() - comeco < duracao) {
      const auto decorrido = Relogio::now() - comeco;
      alternarFalhas();
      if (!desligado_ && decorrido > duracao * 15 / 100) desligarNoMeioDeUmJob();
      if (desligado_ && decorrido > duracao * 25 / 100) medirRecursos();
      pdv_.Passo(kFilaXML);
      operador_.Atender(*monitor_, fimDaFalha_ == Relogio::time_point::max());
      std::this_thread::sleep_for(kBatida);
    }
  }

  // No new jobs; what waits is printed or put aside. The monitor stops.
  void Fechar() {
    impressora_.Falhar(Falha::Nenhuma);
    const bool esvaziou = test::Esperar(
        [&] {
          operador_.Atender(*monitor_, true);
          pdv_.LerResposta();
          return trabalhosNaPasta(loja_).empty() && !loja_.Existe("RETORNOECF.TXT");
        },
        60s);
    fim_ = test::RecursosProcesso::De(monitor_->Pid());
    ASSERT_EQ(monitor_->Parar(), 0);
    registro_ = loja_.Registro();
    ASSERT_TRUE(esvaziou) << "jobs still in the folder at closing time:" << trabalhosNaPasta(loja_)
                          << "\n"
                          << registro_.substr(registro_.size() -
                                              std::min<size_t>(registro_.size(), 3000));
  }

  // Every copy that arrived whole names its job and is that job's bytes;
  // what the kill cut is left out.
  std::map<int, int> CopiasInteiras() {
    std::map<int, int> copias;
    const std::vector<test::Recebido> recebidos = impressora_.Recebidos();
    conexoes_ = recebidos.size();
    for (size_t i = 0; i < recebidos.size(); ++i) {
      const int numero = test::NumeroMarcado(recebidos[i].bytes);
      if (conexoesDaMorte_.contains(i)) {
        interrompidos_.insert(numero);
        continue;
      }
      if (!recebidos[i].completo || recebidos[i].bytes.empty()) continue;
      EXPECT_TRUE(pdv_.Jobs().contains(numero)) << "a print names no job: " << recebidos[i].bytes;
      if (!pdv_.Jobs().contains(numero)) continue;
      EXPECT_EQ(recebidos[i].bytes, pdv_.Jobs().at(numero).esperado) << "job " << numero;
      ++copias[numero];
    }
    return copias;
  }

  // Printed once, or kept with its reason.
  void ConferirJob(const JobLoja& job, int copias) {
    SCOPED_TRACE(job.nome + " " + std::to_string(job.numero));
    const std::vector<std::string> linhas = linhasDoJob(registro_, job.nome);
    switch (job.tipo) {
      case TipoJob::CancelamentoCFe:
        // No page printer on a headless monitor.
        EXPECT_TRUE(operador_.Guardado(job.nome));
        EXPECT_TRUE(algumaDiz(linhas, " | ERRO: "));
        ++guardados_;
        break;
      case TipoJob::VendaCFe:
      case TipoJob::NFCe:
        EXPECT_EQ(copias, 1) << "0: lost; 2: printed twice";
        EXPECT_TRUE(algumaDiz(linhas, " | impresso | "));
        ++impressos_;
        break;
      case TipoJob::TEF:
      case TipoJob::Relatorio:
        if (operador_.TextosGuardados().contains(job.numero)) {
          EXPECT_EQ(copias, 0) << "kept under its work name, yet printed whole";
          ++guardados_;
        } else {
          EXPECT_EQ(copias, 1) << "a text job answered is printed once";
          ++impressos_;
          ++textosImpressos_;
        }
        break;
      case TipoJob::Gaveta:
        ++gavetas_;
        break;
      case TipoJob::ArquivoPrograma:
        ++apagados_;
        break;
    }
  }

  // Drawer pulses, through the spooler, which takes its time. The queue is
  // the machine's: another program's print may land there too.
  int PulsosDeGaveta() {
    int pulsos = 0;
    try {
      for (size_t i = 0; pulsos < gavetas_; ++i)
        if (gaveta_.received(i, 30s) == kGaveta) ++pulsos;
    } catch (const std::runtime_error&) {
      // no further connection came
    }
    return pulsos;
  }

  void Relatar(std::chrono::seconds duracao) const {
    std::cout << "soak: " << duracao.count() << " s, " << pdv_.Jobs().size() << " jobs ("
              << impressos_ << " impressos uma vez, " << guardados_ << " guardados com o motivo, "
              << gavetas_ << " gavetas, " << apagados_ << " bobinix.txt apagados), " << conexoes_
              << " conexoes na impressora, " << falhasInjetadas_ << " falhas injetadas, "
              << operador_.Retomadas() << " retomadas (SIGHUP), " << interrompidos_.size()
              << " job(s) cortado(s) pela morte do processo, " << pdv_.Conferidos()
              << " conferidos pela linha de comando\n"
              << "soak: memoria " << inicio_.rssKB << " kB -> " << fim_.rssKB << " kB (max "
              << maximo_.rssKB << "), descritores " << inicio_.descritores << " -> "
              << fim_.descritores << " (max " << maximo_.descritores << "), CPU do monitor "
              << fim_.cpuSegundos << " s\n";
  }

  test::ImpressoraComFalhas impressora_{test::ImpressoraComFalhas::Meio::Rede};
  test::LoopbackListener gaveta_;
  FilaGaveta filaGaveta_;
  test::PastaLoja loja_;
  test::PontoDeVenda pdv_;
  Operador operador_;
  std::unique_ptr<test::ProcessoMonitor> monitor_;
  std::string registro_;
  test::RecursosProcesso inicio_, maximo_, fim_;
  int falhasInjetadas_ = 0;
  std::set<int> interrompidos_;
  size_t conexoes_ = 0;
  int impressos_ = 0, guardados_ = 0, apagados_ = 0, gavetas_ = 0, textosImpressos_ = 0;

 private:
  void alternarFalhas() {
    static const Falha kFalhas[] = {Falha::Recusar, Falha::NaoLer, Falha::FecharNoMeio,
                                    Falha::LerDevagar};
    const auto agora = Relogio::now();
    if (agora >= proximaFalha_) {
      impressora_.Falhar(kFalhas[falhasInjetadas_++ % std::size(kFalhas)]);
      fimDaFalha_ = agora + kDuracaoFalha;
      proximaFalha_ = agora + kEntreFalhas;
    }
    if (agora >= fimDaFalha_) {
      impressora_.Falhar(Falha::Nenhuma);
      fimDaFalha_ = Relogio::time_point::max();
    }
  }

  // The computer switched off in the middle of a job, and on again.
  void desligarNoMeioDeUmJob() {
    impressora_.Falhar(Falha::LerDevagar);
    const size_t antes = impressora_.Recebidos().size();
    test::Esperar([&] { return impressora_.RecebendoJob(); }, 30s);
    monitor_->Sinal(SIGKILL);
    monitor_->Aguardar(10s);
    impressora_.Falhar(Falha::Nenhuma);
    test::Esperar([&] { return !impressora_.RecebendoJob(); }, 10s);
    for (size_t i = antes; i < impressora_.Recebidos().size(); ++i) conexoesDaMorte_.insert(i);
    operador_.GuardarTrabalhosDeTexto();
    monitor_ = loja_.Iniciar({"--acelerar", kAceleracao});
    desligado_ = true;
  }

  void medirRecursos() {
    const test::RecursosProcesso agora = test::RecursosProcesso::De(monitor_->Pid());
    if (inicio_.rssKB == 0) inicio_ = agora;
    maximo_.rssKB = std::max(maximo_.rssKB, agora.rssKB);
    maximo_.descritores = std::max(maximo_.descritores, agora.descritores);
  }

  Relogio::time_point proximaFalha_;
  Relogio::time_point fimDaFalha_ = Relogio::time_point::max();
  bool desligado_ = false;
  std::set<size_t> conexoesDaMorte_;
};

TEST_F(Soak, UmDiaDeLojaSemPerderNemRepetir) {
  const auto duracao = duracaoDoSoak();
  Expediente(duracao);
  Fechar();
  if (HasFatalFailure()) return;

  const std::map<int, int> copias = CopiasInteiras();
  for (const auto& [numero, job] : pdv_.Jobs())
    ConferirJob(job, copias.contains(numero) ? copias.at(numero) : 0);
  EXPECT_EQ(pdv_.RespostasLidas(), textosImpressos_) << "one answer for each text job printed";
  EXPECT_EQ(PulsosDeGaveta(), gavetas_);
  for (const auto& [nome, conteudo] : pdv_.Alheios())
    EXPECT_EQ(readFile((loja_.Caminho() / nome).string()), conteudo) << nome;

  EXPECT_LE(fim_.descritores, inicio_.descritores)
      << "descriptors grew:" << inicio_.abertos << " ->" << fim_.abertos;
  // While a job runs it holds its file or its port, and a cancellation's
  // printer lookup a pipe pair (seen at the peak): they come and go.
  EXPECT_LE(maximo_.descritores, inicio_.descritores + 3);
  EXPECT_LT(fim_.rssKB, inicio_.rssKB + 2048) << "memory grew";
  EXPECT_GE(pdv_.Conferidos(), 2);
  EXPECT_GE(falhasInjetadas_, 1);
  Relatar(duracao);
}

}  // namespace
}  // namespace bobinix
