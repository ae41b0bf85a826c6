// Loading CF-e sales of 10, 100 and 500 items, made from a real production
// receipt by repeating its item. The cost per item must not grow with the
// size of the receipt.
#include <benchmark/benchmark.h>

#include <string>

#include "ItensRepetidos.h"
#include "sat/CFe.h"

namespace bobinix {
namespace {

void BM_CarregaCFe(benchmark::State& state) {
  const int itens = static_cast<int>(state.range(0));
  const std::string xml =
      ComItensRepetidos(BX_FIXTURES_DIR "/sat/cfe-0.07-prod-desconto-item-debito.xml", itens);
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
