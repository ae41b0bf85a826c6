// Loading NFC-e documents of 10, 100 and 990 items (the standard's
// maximum), made from a real sample by repeating its first item: as the
// sample is written, with line breaks, and on one line, as most issuing
// systems write it.

#include <benchmark/benchmark.h>

#include <string>

#include "nfce/BxNFe.h"
#include "platform/Files.h"

namespace {

std::string semQuebras(std::string texto) {
  std::erase(texto, '\r');
  std::erase(texto, '\n');
  return texto;
}

std::string documentoCom(int itens, bool quebras) {
  const std::string amostra =
      bobinix::readFile(BX_FIXTURES_DIR "/nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  const size_t inicio = amostra.find("<det nItem=");
  const size_t fimItem = amostra.find("</det>", inicio) + 6;
  const std::string item = amostra.substr(inicio, fimItem - inicio);
  const std::string numero = "nItem=\"1\"";
  std::string texto = amostra.substr(0, inicio);
  for (int i = 1; i <= itens; ++i) {
    std::string copia = item;
    copia.replace(copia.find(numero), numero.size(), "nItem=\"" + std::to_string(i) + "\"");
    texto += copia + "\r\n";
  }
  texto += amostra.substr(amostra.find("<total>"));
  return quebras ? texto : semQuebras(texto);
}

void CarregaNFCe(benchmark::State& state, bool quebras) {
  const int itens = static_cast<int>(state.range(0));
  const std::string xml = documentoCom(itens, quebras);
  for (auto _ : state) {
    bobinix::TBxNFe componente;
    componente.NotasFiscais.CarregaTexto(xml);
    if (componente.NotasFiscais.Items(0).NFe.Det.Count() != itens) {
      state.SkipWithError("the document did not load every item");
      break;
    }
  }
  state.SetComplexityN(itens);
  state.counters["bytes"] = static_cast<double>(xml.size());
}

BENCHMARK_CAPTURE(CarregaNFCe, quebras, true)
    ->Arg(10)
    ->Arg(100)
    ->Arg(990)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(CarregaNFCe, umaLinha, false)
    ->Arg(10)
    ->Arg(100)
    ->Arg(990)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
