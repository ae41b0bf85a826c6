// The bytes of a real 100-item CF-e extrato, as the monitor's sale job sends
// them to an Epson, rendered back to the picture of the roll and encoded as
// PNG.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "monitor/PreparacaoReciboCFe.h"
#include "platform/Files.h"
#include "preview/PngFile.h"
#include "preview/ReceiptPreview.h"

namespace bobinix {
namespace {

namespace fs = std::filesystem;

std::string ExtratoDe100Itens() {
  const fs::path impressao = fs::temp_directory_path() / "bobinix-preview-bench.prn";
  fs::remove(impressao);
  TBxSAT sat;
  TBxPosPrinter driver;
  TBxSATExtratoESCPOS extrato;
  ConfiguraExtratoESCPOSDoMonitor(extrato, driver);
  PreparaReciboCFe(sat, extrato, driver, {"FILE:" + impressao.string(), 0, true});
  sat.CFe().CarregaXML(BX_FIXTURES_DIR "/sat/cfe-0.07-hom-100itens-destcnpj.xml");
  sat.ImprimeExtratoVenda();
  driver.Desativar();
  std::string bytes = readFile(impressao.string());
  fs::remove(impressao);
  return bytes;
}

void BM_PreviewExtratoCFe100ItensParaPng(benchmark::State& state) {
  const std::string bytes = ExtratoDe100Itens();
  std::size_t png = 0;
  int altura = 0;
  for (auto _ : state) {
    const preview::ReceiptPreview recibo = preview::RenderReceipt(bytes, {});
    png = preview::EncodePng(recibo.image).size();
    altura = recibo.image.Height();
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["pontos_de_altura"] = altura;
  state.counters["png"] = static_cast<double>(png);
}
BENCHMARK(BM_PreviewExtratoCFe100ItensParaPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix
