// A long receipt through the driver: tags translated, code page converted,
// bytes written to a file port. The cost must grow with the receipt, not
// with the square of its tags.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "posprinter/PosPrinter.h"

namespace bobinix {
namespace {

std::string linhaDoRecibo(int numero) {
  const std::string n = std::to_string(numero);
  switch (numero % 5) {
    case 0:
      return "</ae><c>" + n + " 7891234567890 CAFE EXPRESSO</c>";
    case 1:
      return "<c>1 UN X 4,50|</c><n>4,50</n>";
    case 2:
      return "<ce>Item " + n + "</ce>";
    case 3:
      return "<ad><n>R$ " + n + ",00</n></ad>";
    default:
      return "</linha_simples>";
  }
}

void preencher(TBxPosPrinter& driver, int linhas) {
  for (int i = 0; i < linhas; ++i) driver.Buffer().Add(linhaDoRecibo(i));
  driver.Buffer().Add("<code128>ABC123</code128><qrcode>https://exemplo.com.br/nfce?p=1</qrcode>");
  driver.Buffer().Add("</corte>");
}

void BM_ReciboParaArquivo(benchmark::State& state) {
  const std::filesystem::path arquivo =
      std::filesystem::temp_directory_path() / "bobinix-posprinter-bench.prn";
  const int linhas = static_cast<int>(state.range(0));
  TBxPosPrinter driver;
  driver.SetModelo(TBxPosPrinterModelo::ppEscPosEpson);
  driver.ColunasFonteNormal = 42;
  driver.SetPorta("FILE:" + arquivo.string());
  for (auto _ : state) {
    driver.Ativar();
    preencher(driver, linhas);
    driver.Imprimir();
    driver.Desativar();
  }
  state.SetComplexityN(linhas);
  state.SetItemsProcessed(state.iterations() * linhas);
  std::filesystem::remove(arquivo);
}
BENCHMARK(BM_ReciboParaArquivo)
    ->Arg(2000)
    ->RangeMultiplier(4)
    ->Range(500, 32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Blocks left open are searched for their closing tag once, not once each.
void BM_BlocosSemFechamento(benchmark::State& state) {
  const int linhas = static_cast<int>(state.range(0));
  TBxPosPrinter driver;
  std::string texto;
  for (int i = 0; i < linhas; ++i) texto += "<ce>linha sem fechamento <n>x</n>\n";
  for (auto _ : state) benchmark::DoNotOptimize(driver.TagProcessor().TraduzirTexto(texto));
  state.SetComplexityN(linhas);
}
BENCHMARK(BM_BlocosSemFechamento)
    ->RangeMultiplier(4)
    ->Range(500, 32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix
