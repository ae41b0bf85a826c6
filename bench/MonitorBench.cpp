// The monitor over its drop folder. One XML pass and one text pass over a
// folder that holds 1,000 files no job kind knows (XML notes, text files,
// pictures): the cost of listing the folder, which the monitor pays every
// 3 s and every second. And the latency of a job: from a CF-e or NFC-e file
// appearing in the folder to its last byte at the receipt printer's port,
// the poll interval and the wait for a file still being written aside.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ItensRepetidos.h"
#include "monitor/MonitorTrabalhos.h"

namespace bobinix {
namespace {

// The engine's host with timers that never fire by themselves and a clock
// an hour ahead, so that no file looks as if it were still being written.
class AmbienteBench final : public AmbienteMonitor {
  class Parado final : public Temporizador {
   public:
    void SetEnabled(bool ligado) override { ligado_ = ligado; }
    bool Enabled() const override { return ligado_; }

   private:
    bool ligado_ = true;
  };

 public:
  std::unique_ptr<Temporizador> CriarTemporizador(std::chrono::milliseconds,
                                                  std::function<void()>) override {
    return std::make_unique<Parado>();
  }
  std::filesystem::file_time_type Agora() const override {
    return std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
  }
  void Dormir(std::chrono::milliseconds) override {}
  Configuracao ConfiguracaoAtual() const override { return configuracao; }
  void TrabalhoTerminado(const RegistroTrabalho& registro) override {
    trabalhos.push_back(registro);
  }

  Configuracao configuracao;
  std::vector<RegistroTrabalho> trabalhos;
};

class PastaCheia {
 public:
  explicit PastaCheia(int arquivos) {
    pasta_ = std::filesystem::temp_directory_path() /
             ("bobinix-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(pasta_);
    const char* extensoes[] = {".xml", ".txt", ".png", ".XML"};
    for (int i = 0; i < arquivos; ++i) {
      std::ofstream(pasta_ / ("nota-" + std::to_string(i) + extensoes[i % 4])) << "x";
    }
  }
  ~PastaCheia() { std::filesystem::remove_all(pasta_); }
  const std::filesystem::path& Caminho() const { return pasta_; }

 private:
  std::filesystem::path pasta_;
};

void BM_Passagem(benchmark::State& state, void (MonitorTrabalhos::*passagem)()) {
  const PastaCheia pasta(static_cast<int>(state.range(0)));
  AmbienteBench ambiente;
  ImpressoraSistemaIndisponivel paginas;
  MonitorTrabalhos monitor(pasta.Caminho(), ambiente, paginas);
  for (auto _ : state) (monitor.*passagem)();
  if (!ambiente.trabalhos.empty()) state.SkipWithError("a pass took a file no kind knows");
}
BENCHMARK_CAPTURE(BM_Passagem, XML, &MonitorTrabalhos::TimerSATTimer)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Passagem, Texto, &MonitorTrabalhos::timerAtivoTimer)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// Each iteration drops the document into the folder as a point-of-sale
// system does (written aside, then renamed in) and runs the XML pass that
// takes it, prints it on a receipt-printer file and deletes it; the end of
// the file's name tells the monitor its kind. "registro_ms"
// is the duration the monitor's own log gives the job.
void BM_Latencia(benchmark::State& state, const char* amostra, int itens, const char* sufixo) {
  const PastaCheia pasta(0);
  const PastaCheia saida(0);
  const std::string documento = ComItensRepetidos(amostra, itens);
  AmbienteBench ambiente;
  ambiente.configuracao.CheckSatESCPOS = true;
  ambiente.configuracao.edtSatESCPOS = "FILE:" + (saida.Caminho() / "cfe.prn").string();
  ambiente.configuracao.CheckNFCeESCPOS = true;
  ambiente.configuracao.edtNFCeESCPOS = "FILE:" + (saida.Caminho() / "nfce.prn").string();
  ImpressoraSistemaIndisponivel paginas;
  MonitorTrabalhos monitor(pasta.Caminho(), ambiente, paginas);
  const std::filesystem::path escrito = saida.Caminho() / "documento.xml";
  double registroMs = 0;
  int numero = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A name seen in the last pass with other contents would wait a pass.
    const std::filesystem::path trabalho = pasta.Caminho() / (std::to_string(++numero) + sufixo);
    std::ofstream(escrito, std::ios::binary) << documento;
    std::filesystem::rename(escrito, trabalho);
    state.ResumeTiming();
    monitor.TimerSATTimer();
    state.PauseTiming();
    if (ambiente.trabalhos.size() != 1 || ambiente.trabalhos.back().Falhou() ||
        std::filesystem::exists(trabalho)) {
      const std::string erro =
          ambiente.trabalhos.empty() ? "the pass took no job" : ambiente.trabalhos.back().erro;
      state.SkipWithError(erro.c_str());
      break;
    }
    registroMs += static_cast<double>(ambiente.trabalhos.back().duracao.count());
    ambiente.trabalhos.clear();
    state.ResumeTiming();
  }
  state.counters["registro_ms"] =
      benchmark::Counter(registroMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_Latencia, CFe100Itens,
                  BX_FIXTURES_DIR "/sat/cfe-0.07-prod-desconto-item-debito.xml", 100, "-sat.xml")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Latencia, NFCe990Itens,
                  BX_FIXTURES_DIR "/nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml", 990,
                  "-nfce.xml")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix
