// An NFC-e XML file of 10, 100 and 990 items (the standard's maximum) to
// the bytes of its DANFE on a file port, set up as the monitor's receipt
// route: loading and printing, and printing alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ItensRepetidos.h"
#include "monitor/PreparacaoReciboNFCe.h"

namespace {

namespace fs = std::filesystem;

// The drop folder's file and the printer's file, removed at the end.
struct Arquivos {
  explicit Arquivos(int itens)
      : pasta(fs::temp_directory_path() / ("bx-danfe-bench-" + std::to_string(itens))) {
    fs::create_directories(pasta);
    std::ofstream(xml, std::ios::binary) << bobinix::ComItensRepetidos(
        BX_FIXTURES_DIR "/nfce/descontos-acrescimos-combustivel-troco.xml", itens);
  }
  ~Arquivos() { fs::remove_all(pasta); }

  fs::path pasta;
  fs::path xml = pasta / "nfce.xml";
  fs::path impressora = pasta / "impressora.prn";
};

struct Recibo {
  explicit Recibo(const Arquivos& arquivos) {
    bobinix::ConfiguraDANFeESCPOSDoMonitor(componente, danfe, driver);
    bobinix::PreparacaoReciboNFCe preparacao;
    preparacao.porta = "FILE:" + arquivos.impressora.string();
    bobinix::PreparaReciboNFCe(componente, danfe, driver, preparacao);
  }

  bobinix::TBxNFe componente;
  bobinix::TBxNFeDANFeESCPOS danfe;
  bobinix::TBxPosPrinter driver;
};

// The port appends to an existing file: start each print afresh.
void apagaImpressao(benchmark::State& state, const Arquivos& arquivos) {
  state.PauseTiming();
  fs::remove(arquivos.impressora);
  state.ResumeTiming();
}

void ArquivoParaDANFe(benchmark::State& state) {
  const Arquivos arquivos(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    apagaImpressao(state, arquivos);
    Recibo recibo(arquivos);
    recibo.componente.NotasFiscais.CarregaArquivo(arquivos.xml.string());
    recibo.danfe.ImprimirDANFE(nullptr);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(arquivos.impressora));
}

void ImpressaoDANFe(benchmark::State& state) {
  const Arquivos arquivos(static_cast<int>(state.range(0)));
  Recibo recibo(arquivos);
  recibo.componente.NotasFiscais.CarregaArquivo(arquivos.xml.string());
  for (auto _ : state) {
    apagaImpressao(state, arquivos);
    recibo.danfe.ImprimirDANFE(nullptr);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(arquivos.impressora));
}

BENCHMARK(ArquivoParaDANFe)->Arg(10)->Arg(100)->Arg(990)->Unit(benchmark::kMillisecond);
BENCHMARK(ImpressaoDANFe)->Arg(10)->Arg(100)->Arg(990)->Unit(benchmark::kMillisecond);

}  // namespace
