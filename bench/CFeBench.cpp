// Loading CF-e sales of 10, 100 and 500 items, made from a real production
// receipt by repeating its item. The cost per item must not grow with the
// size of the receipt.
#include <benchmark/benchmark.h>

#include <string>

#include "base/Files.h"
#include "sat/CFe.h"

namespace bobinix {
namespace {

std::string vendaComItens(int itens) {
  const std::string amostra =
      readFile(BX_FIXTURES_DIR "/sat/cfe-0.07-prod-desconto-item-debito.xml");
  const size_t inicio = amostra.find("<det nItem=");
  const size_t fim = amostra.find("</det>", inicio) + 6;
  const std::string item = amostra.substr(inicio, fim - inicio);
  const size_t numero = item.find('>');  // the item's number is "1" in the sample

  std::string xml = amostra.substr(0, inicio);
  for (int n = 1; n <= itens; ++n) {
    xml += "<det nItem=\"" + std::to_string(n) + "\"" + item.substr(numero);
  }
  return xml + amostra.substr(fim);
}

void BM_CarregaCFe(benchmark::State& state) {
  const int itens = static_cast<int>(state.range(0));
  const std::string xml = vendaComItens(itens);
  for (auto _ : state) {
    TCFe cfe;
    cfe.DefineXML(xml);
    if (cfe.det.Count() != itens) state.SkipWithError("itens perdidos");
    benchmark::DoNotOptimize(cfe.det.Count());
  }
  state.SetComplexityN(itens);
  state.counters["bytes"] = static_cast<double>(xml.size());
  state.SetItemsProcessed(state.iterations() * itens);
}

BENCHMARK(BM_CarregaCFe)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace bobinix
