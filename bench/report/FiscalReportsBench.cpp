// The page printers' fiscal documents from a loaded document to the bytes
// of their PDF, as the monitor's page routes print them: a CF-e of 100 items
// (a real sample) and an NFC-e of 990 (the standard's maximum, a real
// sample's item repeated). Each is also measured laid out without the PDF.

#include <benchmark/benchmark.h>

#include <functional>

#include "ItensRepetidos.h"
#include "monitor/ComponentesMonitor.h"
#include "monitor/RelatoriosMonitor.h"
#include "report/PdfExport.h"
#include "report/QtApplication.h"

namespace bobinix {
namespace {

// The window's components with the document loaded; each print hands the
// prepared report to `medir` in place of the printer.
struct Paginas {
  Paginas() { report::ensureQtApplication(); }

  ComponentesMonitor componentes;
  RelatoriosMonitor relatorios;
};

void Medir(benchmark::State& state, DestinoRelatorio& destino, const std::function<void()>& imprime,
           bool pdf) {
  size_t bytes = 0;
  destino = [&](report::PreparedReport documento) {
    if (!pdf) return benchmark::DoNotOptimize(documento.pages.size());
    const QByteArray arquivo = report::renderPdf(documento);
    bytes = static_cast<size_t>(arquivo.size());
    benchmark::DoNotOptimize(arquivo.constData());
  };
  for (auto _ : state) imprime();
  if (pdf) state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void ExtratoCFe(benchmark::State& state, bool pdf) {
  Paginas paginas;
  TBxSAT& sat = paginas.componentes.BxSAT1;
  sat.CFe().CarregaXML(BX_FIXTURES_DIR "/sat/cfe-0.07-hom-100itens-destcnpj.xml");
  TBxSATExtratoReport& extrato = paginas.relatorios.BxSATExtratoReport1;
  Medir(
      state, extrato.DestinoPreparado,
      [&] { paginas.relatorios.ImprimirExtratoCFe(sat, TipoExtratoCFe::Venda, {}); }, pdf);
  state.SetItemsProcessed(state.iterations() * sat.CFe().det.Count());
}

void DANFeNFCe(benchmark::State& state, bool pdf) {
  Paginas paginas;
  TBxNFe& componente = paginas.componentes.BxNFe1;
  componente.NotasFiscais.CarregaTexto(ComItensRepetidos(
      BX_FIXTURES_DIR "/nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml", 990));
  TBxNFeDANFCeReport& danfe = paginas.relatorios.BxNFeDANFCeReport1;
  Medir(
      state, danfe.DestinoPreparado, [&] { paginas.relatorios.ImprimirDANFe(componente, {}, ""); },
      pdf);
  state.SetItemsProcessed(state.iterations() * componente.NotasFiscais.Items(0).NFe.Det.Count());
}

BENCHMARK_CAPTURE(ExtratoCFe, pdf, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExtratoCFe, layout, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DANFeNFCe, pdf, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DANFeNFCe, layout, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix
