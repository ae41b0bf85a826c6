// Reading 200 fields out of a 1 MB document: the reader's cost must follow
// the groups it works on, not the size of the whole document. Decoding a
// 2 MB field made of one piece repeated (references without ";", entities,
// "<" that starts nothing) must take one pass, never one per piece.
#include <benchmark/benchmark.h>

#include <string>

#include "xml/Leitor.h"

namespace bobinix {
namespace {

// Puts the two groups that are read at opposite ends: ide with f0 to f99 first, total with t0 to
// t99 last, and about a megabyte of det items between them. A reader that rescanned the document
// for each field would pay for all those items.
std::string megabyteDocument() {
  std::string xml = "<CFe><infCFe Id=\"CFe1\" versao=\"0.07\"><ide><cUF>35</cUF>";
  for (int i = 0; i < 100; ++i) {
    xml += "<f" + std::to_string(i) + ">valor &amp; " + std::to_string(i) + "</f" +
           std::to_string(i) + ">";
  }
  xml += "</ide>";
  // The size is tested before each item, so the text passes 1,048,576 bytes by less than one item
  // before total is appended.
  for (int item = 1; xml.size() < 1024 * 1024; ++item) {
    xml += "<det nItem=\"" + std::to_string(item) +
           "\"><prod><cProd>7891234567895</cProd><xProd>PRODUTO DE TESTE</xProd>"
           "<qCom>1.0000</qCom><vUnCom>2.50</vUnCom><vProd>2.50</vProd></prod></det>";
  }
  xml += "<total><vCFe>10.00</vCFe>";
  for (int i = 0; i < 100; ++i) {
    xml += "<t" + std::to_string(i) + ">" + std::to_string(i) + ".50</t" + std::to_string(i) + ">";
  }
  return xml + "</total></infCFe></CFe>";
}

void BM_TwoHundredFieldsOfAMegabyte(benchmark::State& state) {
  TLeitor leitor;
  leitor.SetArquivo(megabyteDocument());
  for (auto _ : state) {
    leitor.ExtraiGrupo(1, "ide");
    for (int i = 0; i < 100; ++i) {
      benchmark::DoNotOptimize(leitor.LeCampo(TipoCampo::ctTexto, "f" + std::to_string(i)));
    }
    // The t fields sit inside total, so this group has to be selected before they are read.
    leitor.ExtraiGrupo(1, "total");
    for (int i = 0; i < 100; ++i) {
      benchmark::DoNotOptimize(leitor.LeCampo(TipoCampo::ctDecimal, "t" + std::to_string(i)));
    }
  }
  state.SetLabel(std::to_string(leitor.Arquivo().size()) + " bytes");
}
BENCHMARK(BM_TwoHundredFieldsOfAMegabyte)->Unit(benchmark::kMillisecond);

void BM_DecodificaCampoDeDoisMegabytes(benchmark::State& state) {
  static const char* const kPedacos[] = {"&#1 ", "&amp;", "&x", "a<b "};
  const std::string pedaco = kPedacos[state.range(0)];
  std::string campo;
  while (campo.size() < 2 * 1024 * 1024) campo += pedaco;
  for (auto _ : state) benchmark::DoNotOptimize(TLeitor::DecodificaEntidades(campo));
  state.SetLabel(pedaco);
}
BENCHMARK(BM_DecodificaCampoDeDoisMegabytes)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bobinix
