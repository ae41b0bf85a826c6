// Golden pipeline cases of the CF-e extrato on receipt printers: XML file to
// tag text and printer bytes, set up as the monitor's sale job sets it.
//
// Each folder tests/fixtures/cases/cfe-<name>/ holds case.ini:
//   ; what the case shows and where its documents come from
//   [documentos]  venda=FILE  cancelamento=FILE (the case folder first, then
//                 tests/fixtures)
//   [impressao]   extrato=venda|resumo|cancelamento  marca=0 (Epson)|1 (Bematech)
//                 and, to change what the monitor sets: colunas=N, qrLateral=nao,
//                 logoLateral=nao, umaLinha=nao, chave=sim|nao, cortaPapel=nao
//   [saida]       bytes=sim to keep the bytes too
// and the results expected.tags (the tag text, UTF-8) and expected.hex
// (annotated bytes). BX_REGENERATE=1 rewrites them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Ansi.h"
#include "format/Convert.h"
#include "monitor/PreparacaoReciboCFe.h"
#include "support/Golden.h"
#include "support/GoldenCase.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

const std::vector<std::string> kCasos = {
    "cfe-31itens-troco-obsfisco",    "cfe-acrescimo-sem-consumidor",
    "cfe-bematech-obsfisco-fora",    "cfe-cancelamento",
    "cfe-cancelamento-bematech",     "cfe-destcnpj-lei12741",
    "cfe-destcpf-entrega-48colunas", "cfe-producao-desconto-item",
    "cfe-resumo-logo-lateral",       "cfe-tres-itens-duas-linhas",
};

bool nao(const test::CasoGolden& caso, std::string_view chave) {
  return caso.Valor("impressao", chave) == "nao";
}

TAutoSimNao chaveEmUmaLinha(const std::string& valor) {
  if (valor == "sim") return TAutoSimNao::rSim;
  if (valor == "nao") return TAutoSimNao::rNao;
  return TAutoSimNao::rAuto;
}

class CasosExtratoESCPOS : public ::testing::TestWithParam<std::string> {};

TEST_P(CasosExtratoESCPOS, TagTextAndBytes) {
  const test::CasoGolden caso(GetParam());
  const std::string tipo = caso.Valor("impressao", "extrato");
  ASSERT_TRUE(tipo == "venda" || tipo == "resumo" || tipo == "cancelamento") << tipo;

  test::MemoryPrinter impressora;
  TBxPosPrinter& driver = impressora.driver;
  TBxSAT sat;
  TBxSATExtratoESCPOS extrato;
  ConfiguraExtratoESCPOSDoMonitor(extrato, driver);
  sat.CFe().CarregaXML(caso.Documento("venda"));
  if (tipo == "cancelamento") sat.CFeCanc().CarregaXML(caso.Documento("cancelamento"));

  PreparaReciboCFe(
      sat, extrato, driver,
      {driver.Porta(), strToInt(caso.Valor("impressao", "marca", "0")), tipo != "resumo"});
  if (const std::string colunas = caso.Valor("impressao", "colunas"); !colunas.empty()) {
    driver.ColunasFonteNormal = strToInt(colunas);
  }
  extrato.ImprimeQRCodeLateral = !nao(caso, "qrLateral");
  extrato.ImprimeLogoLateral = !nao(caso, "logoLateral");
  extrato.ImprimeEmUmaLinha = !nao(caso, "umaLinha");
  extrato.ImprimeChaveEmUmaLinha = chaveEmUmaLinha(caso.Valor("impressao", "chave"));
  driver.CortaPapel = !nao(caso, "cortaPapel");

  const std::function<void()> imprime = [&] {
    if (tipo == "cancelamento") {
      extrato.ImprimeExtratoCanc(nullptr, nullptr);
    } else if (tipo == "resumo") {
      sat.ImprimeExtratoResumo();
    } else {
      sat.ImprimeExtratoVenda();
    }
  };
  test::expectMatchesGolden(caso.Arquivo("expected.tags"),
                            ansiToUtf8(impressora.capturarTextoTags(imprime)));
  if (caso.Valor("saida", "bytes") == "sim") {
    // From a closed port, so that the initialisation is in front.
    driver.Desativar();
    test::expectBytesMatchGolden(caso.Arquivo("expected.hex"), impressora.capturarBytes(imprime));
  }
}

INSTANTIATE_TEST_SUITE_P(Cfe, CasosExtratoESCPOS, ::testing::ValuesIn(kCasos),
                         test::NomeDoCasoGolden);

// A case folder that the list above forgets would never run.
TEST(CasosExtratoESCPOSLista, EveryCfeFolderIsACase) {
  EXPECT_EQ(test::PastasDeCasos("cfe-"), kCasos);
}

}  // namespace
}  // namespace bobinix
