// Golden pipeline cases of the NFC-e DANFE on receipt printers: XML file to
// tag text and printer bytes, through the monitor's receipt preparation.
//
// Each folder tests/fixtures/cases/nfce-<name>/ holds case.ini:
//   ; what the case shows and where its document comes from
//   [documentos]  nfce=FILE (the case folder first, then tests/fixtures)
//   [impressao]   danfe=completo|resumo|cancelamento|inutilizacao
//                 marca=0 (Epson)|1 (Bematech)
//                 and, to change what the monitor sets: colunas=N, umaLinha=nao,
//                 qrLateral=sim, logoLateral=sim, logo=sim, nomeFantasia=sim,
//                 copiaConsumidor=sim, autorizacaoPagamento=sim,
//                 tributos=separadamente with federal=, estadual=, municipal=
//   [inutilizacao] the numbering void the report prints (TInutNFe fields;
//                 dhRecbto as YYYY-MM-DD hh:nn:ss)
//   [saida]       bytes=sim to keep the bytes too
// and the results expected.tags (the tag text, UTF-8) and expected.hex
// (annotated bytes). BX_REGENERATE=1 rewrites them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Ansi.h"
#include "format/Convert.h"
#include "nfce/NFeDANFeESCPOSCenario.h"
#include "nfce/NFeTestSupport.h"
#include "support/DataHora.h"
#include "support/FusoHorario.h"
#include "support/Golden.h"
#include "support/GoldenCase.h"

namespace bobinix {
namespace {

using test::CenarioDANFe;

const std::vector<std::string> kCasos = {
    "nfce-cancelada-sem-evento",
    "nfce-cancelamento-justificativa",
    "nfce-cancelamento-retevento",
    "nfce-descontos-acrescimos-combustivel-troco",
    "nfce-destcpf-duas-linhas-48col-tributos",
    "nfce-estrangeiro-contingencia",
    "nfce-hom-destcnpj-5pagamentos",
    "nfce-inutilizacao",
    "nfce-laterais-bematech",
    "nfce-laterais-epson-48col",
    "nfce-offline-sem-protocolo",
    "nfce-prod-resumo",
    "nfce-sem-destinatario",
};

// The case's settings as the program's texts are: Windows-1252.
class Caso {
 public:
  explicit Caso(const std::string& nome) : caso_(nome) {}

  std::string Valor(std::string_view secao, std::string_view chave,
                    const std::string& padrao = "") const {
    return utf8ToAnsi(caso_.Valor(secao, chave, padrao));
  }
  bool Sim(std::string_view chave) const { return Valor("impressao", chave) == "sim"; }
  int Inteiro(std::string_view secao, std::string_view chave) const {
    return strToInt(Valor(secao, chave, "0"));
  }
  Currency Dinheiro(std::string_view chave) const {
    return Currency::fromDouble(strToFloat(Valor("impressao", chave, "0")));
  }
  bool TemSecao(std::string_view secao) const { return caso_.TemSecao(secao); }
  std::string Documento() const { return caso_.Documento("nfce"); }
  std::string Arquivo(const std::string& nome) const { return caso_.Arquivo(nome); }

 private:
  test::CasoGolden caso_;
};

TInutNFe inutilizacao(const Caso& caso) {
  const auto texto = [&](std::string_view chave) { return caso.Valor("inutilizacao", chave); };
  const auto inteiro = [&](std::string_view chave) { return caso.Inteiro("inutilizacao", chave); };
  TInutNFe inutilizacao;
  inutilizacao.CNPJ = texto("CNPJ");
  inutilizacao.ano = inteiro("ano");
  inutilizacao.modelo = inteiro("modelo");
  inutilizacao.serie = inteiro("serie");
  inutilizacao.nNFIni = inteiro("nNFIni");
  inutilizacao.nNFFin = inteiro("nNFFin");
  inutilizacao.xJust = texto("xJust");
  inutilizacao.tpAmb =
      inteiro("tpAmb") == 2 ? TpcnTipoAmbiente::taHomologacao : TpcnTipoAmbiente::taProducao;
  inutilizacao.cUF = inteiro("cUF");
  inutilizacao.cStat = inteiro("cStat");
  inutilizacao.xMotivo = texto("xMotivo");
  inutilizacao.nProt = texto("nProt");
  inutilizacao.dhRecbto = test::dataHora(texto("dhRecbto"));
  return inutilizacao;
}

// What the case changes of the monitor's settings.
void ajusta(const Caso& caso, CenarioDANFe& cenario) {
  TBxPosPrinter& driver = cenario.impressora.driver;
  TBxNFeDANFeESCPOS& danfe = cenario.danfe;
  if (const std::string colunas = caso.Valor("impressao", "colunas"); !colunas.empty()) {
    driver.ColunasFonteNormal = strToInt(colunas);
  }
  if (caso.Valor("impressao", "umaLinha") == "nao") danfe.ImprimeEmUmaLinha = false;
  danfe.ImprimeQRCodeLateral = caso.Sim("qrLateral");
  danfe.ImprimeLogoLateral = caso.Sim("logoLateral");
  if (caso.Sim("logo")) driver.ConfigLogo.IgnorarLogo = false;
  danfe.ImprimeNomeFantasia = caso.Sim("nomeFantasia");
  danfe.CopiaConsumidor = caso.Sim("copiaConsumidor");
  if (caso.Sim("autorizacaoPagamento")) {
    danfe.DescricaoPagamentos.insert(TpcnInformacoesPagamento::icaAutorizacao);
  }
  if (caso.Valor("impressao", "tributos") == "separadamente") {
    danfe.ImprimeTributos = TpcnImprimeTributos::trbSeparadamente;
    danfe.vTribFed = caso.Dinheiro("federal");
    danfe.vTribEst = caso.Dinheiro("estadual");
    danfe.vTribMun = caso.Dinheiro("municipal");
  }
  if (caso.TemSecao("inutilizacao")) cenario.componente.InutNFe = inutilizacao(caso);
}

std::function<void()> operacao(const std::string& danfe, CenarioDANFe& cenario) {
  TBxNFeDANFeESCPOS& impressora = cenario.danfe;
  if (danfe == "resumo") return [&impressora] { impressora.ImprimirDANFEResumido(nullptr); };
  if (danfe == "cancelamento") {
    return [&impressora] { impressora.ImprimirCancelamentoNFCe(nullptr); };
  }
  if (danfe == "inutilizacao") return [&impressora] { impressora.ImprimirINUTILIZACAO(nullptr); };
  return [&impressora] { impressora.ImprimirDANFE(nullptr); };
}

// A fresh printer for each capture: what the driver keeps from one print
// (font state, QR settings) would otherwise shape the next.
std::string imprime(const Caso& caso, bool bytes) {
  CenarioDANFe cenario(static_cast<test::MarcaRecibo>(caso.Inteiro("impressao", "marca")));
  cenario.componente.NotasFiscais.CarregaArquivo(caso.Documento());
  ajusta(caso, cenario);
  const auto imprimir = operacao(caso.Valor("impressao", "danfe", "completo"), cenario);
  return bytes ? cenario.bytes(imprimir) : ansiToUtf8(cenario.tags(imprimir));
}

// A QR built from a date written without an offset takes the machine's;
// these documents were issued in Brazil.
class CasosDANFeESCPOS : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { zona_.emplace("America/Sao_Paulo"); }
  static void TearDownTestSuite() { zona_.reset(); }
  void SetUp() override {
    if (!zona_->ativo()) GTEST_SKIP() << test::kFusoDaMaquina;
  }

 private:
  static inline std::optional<test::FusoHorario> zona_;
};

TEST_P(CasosDANFeESCPOS, TagTextAndBytes) {
  const Caso caso(GetParam());
  const std::string danfe = caso.Valor("impressao", "danfe", "completo");
  ASSERT_TRUE(danfe == "completo" || danfe == "resumo" || danfe == "cancelamento" ||
              danfe == "inutilizacao")
      << danfe;
  test::expectMatchesGolden(caso.Arquivo("expected.tags"), imprime(caso, false));
  if (caso.Valor("saida", "bytes") == "sim") {
    test::expectBytesMatchGolden(caso.Arquivo("expected.hex"), imprime(caso, true));
  }
}

INSTANTIATE_TEST_SUITE_P(Nfce, CasosDANFeESCPOS, ::testing::ValuesIn(kCasos),
                         test::NomeDoCasoGolden);

// A case folder that the list above forgets would never run.
TEST(CasosDANFeESCPOSLista, EveryNfceFolderIsACase) {
  EXPECT_EQ(test::PastasDeCasos("nfce-"), kCasos);
}

}  // namespace
}  // namespace bobinix
