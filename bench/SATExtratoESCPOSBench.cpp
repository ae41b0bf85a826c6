// A real 100-item CF-e sale from its XML file to the bytes of its full
// extrato on a file port, set up as the monitor's sale job sets an Epson.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "monitor/PreparacaoReciboCFe.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;

void BM_ExtratoCFeParaArquivo(benchmark::State& state) {
  const std::string xml = BX_FIXTURES_DIR "/sat/cfe-0.07-hom-100itens-destcnpj.xml";
  const fs::path impressao = fs::temp_directory_path() / "bobinix-extrato-cfe-bench.prn";
  TBxSAT sat;
  TBxPosPrinter driver;
  TBxSATExtratoESCPOS extrato;
  ConfiguraExtratoESCPOSDoMonitor(extrato, driver);
  PreparaReciboCFe(sat, extrato, driver, {"FILE:" + impressao.string(), 0, true});

  for (auto _ : state) {
    // The file port appends: each print starts from an empty file.
    state.PauseTiming();
    fs::remove(impressao);
    state.ResumeTiming();
    sat.CFe().Zera();
    sat.CFe().CarregaXML(xml);
    sat.ImprimeExtratoVenda();
    driver.Desativar();
  }
  if (sat.CFe().det.Count() != 100) state.SkipWithError("itens perdidos");
  state.counters["bytes"] = static_cast<double>(fs::file_size(impressao));
  fs::remove(impressao);
}
BENCHMARK(BM_ExtratoCFeParaArquivo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix
