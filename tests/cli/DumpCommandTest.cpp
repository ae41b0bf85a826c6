/*
 * Runs the tool's dump command on CF-e and NFC-e files and checks the JSON it prints: whole dumps
 * against golden files, and single fields for the kind of document, text encodings, lots and the
 * origin of the QR code. The fixture asks for a fixed time zone and gives each test its own
 * temporary folder. dump() returns the raw run, for failures and exact text; dumpJson() builds on
 * it, expects success with a silent standard error, and parses the output. The last test goes
 * through the mistakes and their Portuguese messages.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ExecucaoCli.h"
#include "platform/Files.h"
#include "support/Environment.h"
#include "support/Fixtures.h"
#include "support/FusoHorario.h"
#include "support/Golden.h"

namespace bobinix {
namespace {

using nlohmann::json;
using test::Execucao;

std::string aspas(const std::filesystem::path& caminho) {
  return "\"" + caminho.string() + "\"";
}

std::string amostra(const std::string& relativo) {
  return aspas(test::fixturePath(relativo));
}

// A QR built from a date written without an offset takes the machine's.
class DumpCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without that zone the QR texts in the golden files could differ, so the test is skipped and
    // not failed.
    if (!zona.ativo()) GTEST_SKIP() << test::kFusoDaMaquina;
  }

  Execucao dump(const std::string& argumentos) {
    return test::executarCli(pasta, "dump " + argumentos);
  }

  json dumpJson(const std::string& argumentos) {
    const Execucao execucao = dump(argumentos);
    EXPECT_EQ(execucao.status, 0) << argumentos << ": " << execucao.erros;
    EXPECT_EQ(execucao.erros, "") << argumentos;
    // The checks above do not stop a failed run. If it printed nothing, parse throws and the test
    // fails here, after the tool's own message has been reported.
    return json::parse(execucao.saida);
  }

  // Built with the fixture, so SetUp can already ask whether the zone took effect.
  const test::FusoHorario zona{"America/Sao_Paulo"};
  test::TempDir pasta;
};

TEST_F(DumpCommandTest, SamplesMatchTheirReviewedDumps) {
  // golden is a file under dump/. The sample run with a CSC has a golden file marked -csc, because
  // the CSC given changes the text of the QR code.
  struct Caso {
    std::string amostra;
    std::string opcoes;
    std::string golden;
  };
  for (const Caso& caso : {
           Caso{"sat/cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml", "",
                "cfe-0.07-hom-destcpf-entrega-obsfiscodet.json"},
           Caso{"sat/cfe-0.07-prod-desconto-item-debito.xml", "",
                "cfe-0.07-prod-desconto-item-debito.json"},
           // Written by hand: every field of a sale with its own value.
           Caso{"sat/ThreeItemsTotals.xml", "", "ThreeItemsTotals.json"},
           Caso{"sat/cfecanc-0.06-hom-da-venda-31itens.xml", "",
                "cfecanc-0.06-hom-da-venda-31itens.json"},
           Caso{"nfce/nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.xml", "",
                "nfce-4.00-tpemis9-protocolo-com-retevento-cancelamento.json"},
           Caso{"nfce/nfce-3.10-prod-protocolo-5itens-debito-linhaunica.xml", "",
                "nfce-3.10-prod-protocolo-5itens-debito-linhaunica.json"},
           Caso{"nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml", "--csc-id 1 --csc SEGREDO123",
                "nfce-3.00-hom-cartao-tband-caut-destcpf-csc.json"},
           Caso{"nfce/procEventoNFe-110111-cancelamento.xml", "",
                "procEventoNFe-110111-cancelamento.json"},
       }) {
    SCOPED_TRACE(caso.amostra);
    const Execucao execucao = dump(amostra(caso.amostra) + " " + caso.opcoes);
    // Ends the whole test, remaining rows included, as a failed run has no dump to compare.
    ASSERT_EQ(execucao.status, 0) << execucao.erros;
    test::expectMatchesGolden("dump/" + caso.golden, execucao.saida);
  }
}

std::vector<std::filesystem::path> amostrasXML(const std::string& pastaAmostras) {
  std::vector<std::filesystem::path> arquivos;
  for (const auto& entrada :
       std::filesystem::directory_iterator(test::fixturePath(pastaAmostras))) {
    if (entrada.path().extension() == ".xml") arquivos.push_back(entrada.path());
  }
  // A directory is listed in no fixed order; sorting makes the samples run in the same order
  // everywhere.
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

// The expected kind comes from folder and name alone, so a new sample has to follow the pattern.
// Whatever lies in nfce counts as NFe, cancellation events included. Elsewhere
// CancStartTagOnSeveralLines.xml gives CFeCanc, and cfe-0.07-prod-desconto-item-debito.xml gives
// CFe, since it starts with neither prefix.
std::string documentoEsperado(const std::filesystem::path& arquivo) {
  const std::string nome = arquivo.filename().string();
  if (arquivo.parent_path().filename() == "nfce") return "NFe";
  return nome.starts_with("cfecanc") || nome.starts_with("Canc") ? "CFeCanc" : "CFe";
}

TEST_F(DumpCommandTest, EverySampleDumpsAsItsKindOfDocument) {
  // Reads the folders themselves, so a sample added there is covered without a change here.
  for (const std::string pastaAmostras : {"sat", "nfce"}) {
    for (const auto& arquivo : amostrasXML(pastaAmostras)) {
      // Those are the conversion errors below.
      if (arquivo.filename().string().find("BrokenDate") != std::string::npos) continue;
      SCOPED_TRACE(arquivo.filename().string());
      const json documento = dumpJson(aspas(arquivo));
      EXPECT_EQ(documento["documento"], documentoEsperado(arquivo));
      if (documento["documento"] == "NFe") {
        // One of the two lists may be empty, as in a file with just an event, but not both: that
        // would mean nothing was read from the document.
        EXPECT_FALSE(documento["notas"].empty() && documento["eventos"].empty());
      }
    }
  }
}

TEST_F(DumpCommandTest, TextsComeOutInUtf8WhicheverWayTheSaleWasEncoded) {
  for (const std::string sale : {"sat/Utf8Declared.xml", "sat/Latin1Declared.xml"}) {
    EXPECT_EQ(dumpJson(amostra(sale))["emit"]["xNome"], "PADARIA SÃO JOÃO") << sale;
  }
  // Without an encoding XML reads UTF-8, with a byte-order mark or without.
  const std::string utf8 = readFile(test::fixturePath("sat/Utf8Declared.xml").string());
  // Cut at the root, so that the same body can be put under other declarations.
  const std::string corpo = utf8.substr(utf8.find("<CFe>"));
  const std::string latin1 = readFile(test::fixturePath("sat/Latin1Declared.xml").string());
  const std::string corpoLatin1 = latin1.substr(latin1.find("<CFe>"));
  const std::string bom = "\xEF\xBB\xBF";
  // Six wrappings have to give the same name. The first four hold UTF-8, with or without a
  // byte-order mark and with no encoding stated. The last two hold Latin-1 bytes, once undeclared
  // and once declared as UTF-8; they are not valid UTF-8, and the accents must still come out
  // right.
  for (const std::string& xml : {corpo, "<?xml version=\"1.0\"?>\n" + corpo, bom + corpo,
                                 bom + "<?xml version='1.0'?>" + corpo, corpoLatin1,
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + corpoLatin1}) {
    EXPECT_EQ(dumpJson(aspas(pasta.write("venda.xml", xml)))["emit"]["xNome"], "PADARIA SÃO JOÃO")
        << xml.substr(0, 60);
  }
}

TEST_F(DumpCommandTest, TheRootAndChCancTellTheDocumentApart) {
  struct Caso {
    std::string xml;
    std::string documento;
  };
  // A byte-order mark, a declaration and a comment may come before the root, and infCFe may be the
  // root itself. The attribute has to match by its whole name: xchCanc leaves the document a sale,
  // while chCanc counts even with single quotes and spaces around the equals sign.
  for (const Caso& caso : {
           Caso{
               "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- do PDV -->\n<CFe><infCFe versao=\"0.07\">"
               "</infCFe></CFe>",
               "CFe"},
           Caso{"<CFe><infCFe versao=\"0.07\" chCanc=\"CFe1\"></infCFe></CFe>", "CFeCanc"},
           Caso{"<CFe><infCFe versao=\"0.07\" xchCanc=\"CFe1\"></infCFe></CFe>", "CFe"},
           Caso{"<infCFe versao='0.07' chCanc = 'CFe1'></infCFe>", "CFeCanc"},
       }) {
    EXPECT_EQ(dumpJson(aspas(pasta.write("doc.xml", caso.xml)))["documento"], caso.documento)
        << caso.xml;
  }
}

// Support staff explain a print with dump: what nfce prints, dump reads.
TEST_F(DumpCommandTest, AnNFCeInsideALotIsReadAsNfcePrintsIt) {
  const std::string lote = amostra("nfce/lote-envinfe.xml");
  const json documento = dumpJson(lote);
  ASSERT_EQ(documento["documento"], "NFe");
  ASSERT_EQ(documento["notas"].size(), 1u);
  EXPECT_EQ(documento["notas"][0]["infNFe"]["ID"],
            "NFe35151112345678000190650010000000421000000427");
  // Without a port the print goes to standard output. It shows the key in groups of four: the same
  // 44 digits as the ID above, less the NFe prefix.
  const Execucao impressa = test::executarCli(pasta, "nfce " + lote);
  EXPECT_EQ(impressa.status, 0) << impressa.erros;
  EXPECT_NE(impressa.saida.find("3515 1112 3456 7800 0190 6500 1000 0000 4210 0000 0427"),
            std::string::npos);
}

TEST_F(DumpCommandTest, TheCSCNeverAppearsAndTheDocumentsOwnQRComesFirst) {
  // This sample brings no QR code, so the dump builds one and origem tells which CSC went into it.
  // The id is padded to six digits: 7 becomes 000007, and none given becomes 000000.
  const std::string semQR = amostra("nfce/nfce-3.00-hom-cartao-tband-caut-destcpf.xml");
  const json substituto = dumpJson(semQR)["notas"][0]["impressao"]["qrCode"];
  EXPECT_EQ(substituto["origem"], "CSC substituto");
  EXPECT_EQ(substituto["idCSC"], "000000");

  const json informado = dumpJson(semQR + " --csc-id 7 --csc SEGREDO123")["notas"][0]["impressao"];
  EXPECT_EQ(informado["qrCode"]["origem"], "CSC informado");
  EXPECT_NE(informado["qrCode"]["texto"], substituto["texto"]);
  EXPECT_EQ(informado["qrCode"]["idCSC"], "000007");

  // The safer way to give it: not on the command line, where others can see it.
  test::setEnvironment("BOBINIX_CSC", "SEGREDO123");
  const Execucao comAmbiente = dump(semQR + " --csc-id 7");
  // Unset before the ASSERT below can leave the test; otherwise the variable would stay set for
  // the tests that follow in this process.
  test::unsetEnvironment("BOBINIX_CSC");
  ASSERT_EQ(comAmbiente.status, 0) << comAmbiente.erros;
  EXPECT_EQ(json::parse(comAmbiente.saida)["notas"][0]["impressao"], informado);
  // Searches the raw output and not one field, so the CSC may not turn up under any key.
  EXPECT_EQ(comAmbiente.saida.find("SEGREDO123"), std::string::npos);

  const json comQR = dumpJson(amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml") +
                              " --csc-id 1 --csc SEGREDO123");
  const json impressao = comQR["notas"][0]["impressao"];
  // The document's own QR code stays the one to print even when a CSC is given. The code built
  // from that CSC stands beside it, under qrCodeComCSCInformado.
  EXPECT_EQ(impressao["qrCode"]["origem"], "infNFeSupl");
  EXPECT_EQ(impressao["qrCode"]["texto"], comQR["notas"][0]["infNFeSupl"]["qrCode"]);
  EXPECT_EQ(impressao["qrCodeComCSCInformado"]["origem"], "CSC informado");
  EXPECT_EQ(impressao["urlConsulta"]["origem"], "infNFeSupl");
  EXPECT_EQ(comQR.dump().find("SEGREDO123"), std::string::npos);
}

// The DANFE would stop there; the dump still shows what was loaded.
TEST_F(DumpCommandTest, AStateWithoutServiceAddressesShowsTheErrorInPlaceOfTheTexts) {
  const auto arquivo =
      pasta.write("uf99.xml",
                  "<NFe><infNFe Id=\"NFe99200112345678000190650010000000011000000016\" "
                  "versao=\"4.00\"><ide><cUF>99</cUF><nNF>1</nNF></ide></infNFe></NFe>");
  // dumpJson expects status 0, so the unknown state must not make the command fail. The note's
  // number is still there, and the two texts that depend on the state each carry an erro in their
  // place.
  const json nota = dumpJson(aspas(arquivo))["notas"][0];
  EXPECT_EQ(nota["ide"]["nNF"], 1);
  EXPECT_EQ(nota["impressao"]["qrCode"]["erro"], "UF não pode ser vazia");
  EXPECT_EQ(nota["impressao"]["urlConsulta"]["erro"], "UF não pode ser vazia");
}

TEST_F(DumpCommandTest, MistakesAreReportedInPortugueseWithNothingOnStandardOutput) {
  const std::string vazio = pasta.write("vazio.xml", "").string();
  const std::string texto = pasta.write("texto.xml", "isto não é XML\n").string();
  const std::string html = pasta.write("pagina.xml", "<html><body/></html>").string();
  const std::string semId =
      pasta.write("semid.xml", "<NFe><infNFe versao=\"4.00\"></infNFe></NFe>").string();
  // The cut falls inside the start tag of infNFe, yet the message names the root, nfeProc, as the
  // element left open.
  const std::string cortado =
      pasta.write("cortado.xml", "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\"").string();
  // Well-formed XML with impossible values: 31 February in the sale and hour 25 in the
  // cancellation. The sweep over all samples passes over both files by their names.
  const std::string datas = test::fixturePath("sat/BrokenDate.xml").string();
  const std::string horas = test::fixturePath("sat/CancBrokenDate.xml").string();
  struct Caso {
    // Holds the message up to its line feed, except for the file that does not exist, where the
    // system's own reason follows.
    std::string argumentos;
    std::string inicioDaMensagem;
  };
  for (const Caso& caso : {
           Caso{"/nao/existe.xml",
                "bobinix-cli: Não é possível abrir o arquivo \"/nao/existe.xml\"."},
           Caso{vazio, "bobinix-cli: O arquivo \"" + vazio + "\" não tem conteúdo\n"},
           Caso{texto, "bobinix-cli: O arquivo \"" + texto + "\" não é um documento XML\n"},
           Caso{html, "bobinix-cli: O arquivo \"" + html +
                          "\" não é um documento que o programa lê: o elemento raiz é <html> "
                          "(esperado CFe, CFeCanc, NFe, nfeProc, enviNFe ou procEventoNFe)\n"},
           Caso{semId, "bobinix-cli: Não foi possível ler o arquivo \"" + semId +
                           "\": Não encontrei o atributo: Id\n"},
           Caso{cortado, "bobinix-cli: O arquivo \"" + cortado +
                             "\" está incompleto: o documento <nfeProc> não se fecha (o arquivo "
                             "foi cortado?)\n"},
           Caso{datas, "bobinix-cli: Não foi possível ler o arquivo \"" + datas +
                           "\": '20190231' não é uma data válida\n"},
           Caso{horas, "bobinix-cli: Não foi possível ler o arquivo \"" + horas +
                           "\": '250409' não é uma hora válida\n"},
           Caso{"", "bobinix-cli: Falta informar ARQUIVO\n"},
       }) {
    // Uses dump() because dumpJson() would count the expected failure as an error and try to parse
    // empty output.
    const Execucao execucao = dump(caso.argumentos);
    EXPECT_NE(execucao.status, 0) << caso.argumentos;
    EXPECT_EQ(execucao.saida, "") << caso.argumentos;
    EXPECT_TRUE(execucao.erros.starts_with(caso.inicioDaMensagem))
        << caso.argumentos << ": " << execucao.erros;
  }
}

}  // namespace
}  // namespace bobinix
