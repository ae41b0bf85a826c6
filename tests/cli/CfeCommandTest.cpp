// bobinix-cli cfe: real CF-e documents printed to a file port give the same
// bytes as the monitor's sale job (the golden cases of the extrato), and
// mistakes are told in Portuguese.

#include <gtest/gtest.h>

#include <string>

#include "cli/ExecucaoCli.h"
#include "platform/Files.h"
#include "support/Fixtures.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

// The quotes keep a fixture path with spaces together as one argument.
std::string sat(const std::string& nome) {
  return "\"" + test::fixturePath("sat/" + nome).string() + "\"";
}

// The bytes the tool wrote to a file port with these arguments.
std::string imprimir(const std::string& argumentos) {
  // A new folder for each call, so the bytes come from this run alone and two calls can be
  // compared with each other.
  test::TempDir pasta;
  const std::string arquivo = (pasta / "cupom.prn").string();
  const test::Execucao execucao =
      test::executarCli(pasta, "cfe " + argumentos + " --port \"FILE:" + arquivo + "\"");
  // Not an ASSERT: the function must still return a value. When no file was written it returns an
  // empty string, and the caller's comparison goes on with that.
  EXPECT_EQ(execucao.status, 0) << argumentos << "\n" << execucao.erros;
  EXPECT_EQ(execucao.saida, "");
  return std::filesystem::exists(arquivo) ? readFile(arquivo) : std::string();
}

// One run of the table: venda is a file name among the SAT fixtures, and opcoes follow it on the
// command line as written.
struct CasoCli {
  const char* venda;
  const char* opcoes;
  const char* caso;  // the golden case under tests/fixtures/cases
};

// The rows cover the defaults, the summary, another printer model, and two-line items without the
// side QR code. The cancellation comes after the table because it needs a second document, given
// with --cancel.
TEST(CfeCommandTest, PrintsWhatTheMonitorPrints) {
  const std::string venda31 = sat("cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml");
  for (const auto& [venda, opcoes, caso] : {
           CasoCli{"cfe-0.07-prod-desconto-item-debito.xml", "", "cfe-producao-desconto-item"},
           CasoCli{"cfe-0.06-hom-infcpl-multilinha.xml", "--summary", "cfe-resumo-logo-lateral"},
           CasoCli{"cfe-0.08-hom-cest-obsfisco-fora-infadic.xml", "--model bematech",
                   "cfe-bematech-obsfisco-fora"},
           CasoCli{"ThreeItemsTotals.xml", "--two-line-items --no-side-qr",
                   "cfe-tres-itens-duas-linhas"},
       }) {
    SCOPED_TRACE(caso);
    test::expectBytesMatchGolden(std::string("cases/") + caso + "/expected.hex",
                                 imprimir(sat(venda) + " " + opcoes));
  }
  test::expectBytesMatchGolden(
      "cases/cfe-cancelamento/expected.hex",
      imprimir(venda31 + " --cancel " + sat("cfecanc-0.06-hom-da-venda-31itens.xml")));
}

// A start tag over several lines reads as on one: the same extrato, every
// item and the cancellation included.
TEST(CfeCommandTest, StartTagsOverSeveralLinesPrintTheSame) {
  // Both sides come from the tool, so this shows only that the two files print alike. The
  // comparison with a golden case below ties the cancellation to fixed bytes.
  EXPECT_EQ(imprimir(sat("DetStartTagOnSeveralLines.xml")), imprimir(sat("ThreeItemsTotals.xml")));
  test::expectBytesMatchGolden("cases/cfe-cancelamento/expected.hex",
                               imprimir(sat("cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml") +
                                        " --cancel " + sat("CancStartTagOnSeveralLines.xml")));
}

TEST(CfeCommandTest, CopiesAndTheStoredLogo) {
  const std::string venda = sat("cfe-0.07-prod-desconto-item-debito.xml");
  const std::string uma = imprimir(venda);
  // Every copy starts with its own initialisation, so none is added.
  EXPECT_EQ(imprimir(venda + " --copies 2"), uma + uma);

  // The length is given because the command contains a null byte, at which a string built from the
  // bare literal would end.
  const std::string logo("\x1D\x28\x4C\x06\x00\x30\x45\x20\x20\x01\x01", 11);  // GS ( L
  // The default depends on the form: the full extrato leaves the logo out until --logo asks for
  // it, while the summary prints it until --no-logo. Each option is therefore tried on the form
  // where it changes something.
  EXPECT_EQ(uma.find(logo), std::string::npos);
  EXPECT_NE(imprimir(venda + " --logo").find(logo), std::string::npos);
  const std::string resumo = sat("cfe-0.06-hom-infcpl-multilinha.xml") + " --summary";
  EXPECT_NE(imprimir(resumo).find(logo), std::string::npos);
  EXPECT_EQ(imprimir(resumo + " --no-logo").find(logo), std::string::npos);
}

TEST(CfeCommandTest, MistakesAreReportedInPortuguese) {
  test::TempDir pasta;
  const std::string venda = sat("ThreeItemsTotals.xml");
  // Kept without quotes because the messages show these paths bare; the quotes are added where a
  // path becomes an argument.
  const std::string caminho31 =
      test::fixturePath("sat/cfe-0.06-hom-31itens-10mp-troco-obsfisco.xml").string();
  const std::string seuCancelamento =
      test::fixturePath("sat/cfecanc-0.06-hom-da-venda-31itens.xml").string();
  // Belongs to another sale. The tool compares the key that the cancellation names with the key of
  // the sale given, and the message shows both.
  const std::string outroCancelamento =
      test::fixturePath("sat/cfecanc-0.07-hom-destcpf.xml").string();
  // A complete document of the wrong kind, so the complaint is about what it is and not about how
  // it is written.
  const std::string nfce =
      "\"" +
      test::fixturePath("nfce/nfce-3.10-prod-protocolo-5itens-debito-linhaunica.xml").string() +
      "\"";
  struct Caso {
    std::string argumentos;
    std::string mensagem;  // the whole message when it ends in a line feed
  };
  // Numbers fail in two ways: x is no integer at all, while -1, 0 and 2147483647 are read as
  // numbers and then fall outside the range, 1 to 99 for copies and 1 to 255 for columns. A
  // cancellation given as the sale gets a message with the command line to use instead.
  for (const Caso& caso : {
           Caso{venda + " --summary --cancel " + sat("cfecanc-0.07-hom-destcpf.xml"),
                "bobinix-cli: Use --summary ou --cancel, não os dois\n"},
           Caso{venda + " --logo --no-logo", "bobinix-cli: Use --logo ou --no-logo, não os dois\n"},
           Caso{venda + " --copies -1", "bobinix-cli: --copies deve estar entre 1 e 99\n"},
           Caso{venda + " --columns x", "bobinix-cli: 'x' não é um valor inteiro válido\n"},
           Caso{venda + " --columns 2147483647",
                "bobinix-cli: --columns deve estar entre 1 e 255\n"},
           Caso{venda + " --columns 0", "bobinix-cli: --columns deve estar entre 1 e 255\n"},
           Caso{nfce,
                "bobinix-cli: Nenhum CFe carregado na memória: " +
                    test::fixturePath("nfce/nfce-3.10-prod-protocolo-5itens-debito-linhaunica.xml")
                        .string() +
                    " não é uma venda de CF-e-SAT\n"},
           Caso{venda + " --cancel " + venda,
                "bobinix-cli: " + test::fixturePath("sat/ThreeItemsTotals.xml").string() +
                    " não é um cancelamento de CF-e-SAT\n"},
           Caso{"\"" + seuCancelamento + "\"",
                "bobinix-cli: " + seuCancelamento +
                    " é um cancelamento de CF-e-SAT, não uma venda: imprima-o com a venda que ele "
                    "cancela, em bobinix-cli cfe VENDA.xml --cancel " +
                    seuCancelamento + "\n"},
           Caso{"\"" + caminho31 + "\" --cancel \"" + outroCancelamento + "\"",
                "bobinix-cli: " + outroCancelamento +
                    " cancela o CF-e de chave 35210814200166000166599000238700000452268252, não a "
                    "venda " +
                    caminho31 + ", de chave 35150808723218000186599000040190000241114257\n"},
           Caso{"", "bobinix-cli: Informe o XML da venda (VENDA)\n"},
           // The system's reason follows.
           Caso{"/nao/existe.xml",
                "bobinix-cli: Não é possível abrir o arquivo \"/nao/existe.xml\"."},
       }) {
    const test::Execucao execucao = test::executarCli(pasta, "cfe " + caso.argumentos);
    EXPECT_NE(execucao.status, 0) << caso.argumentos;
    // Compares the beginning only, since the system's reason for a file that cannot be opened is
    // not fixed here.
    EXPECT_TRUE(execucao.erros.starts_with(caso.mensagem)) << execucao.erros;
    EXPECT_EQ(execucao.saida, "") << caso.argumentos;
  }
}

}  // namespace
}  // namespace bobinix
