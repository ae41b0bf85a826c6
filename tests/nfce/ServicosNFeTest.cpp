/*
 * Exercises the lookup of service addresses in INI tables, where a section is named by model,
 * state and environment, a key may end in a version, and "Usar" sends the search to another
 * section. Two tests feed a small table straight to TServicosNFe to reach its version rule and its
 * errors. The others go through TBxNFe, first against a reference list of addresses and then with
 * the table folder and name changed between calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeTestSupport.h"
#include "nfce/ServicosNFe.h"
#include "support/ErrorMessage.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using enum TpcnTipoAmbiente;

TEST(ServicosNFe, EveryStateAndEnvironmentOfTheTableResolves) {
  std::ifstream tsv(BX_NFCE_URLS_TSV);
  ASSERT_TRUE(tsv) << BX_NFCE_URLS_TSV;
  std::string linha;
  std::getline(tsv, linha);  // header
  TBxNFe componente;
  int linhas = 0;
  while (std::getline(tsv, linha)) {
    std::vector<std::string> c;
    std::stringstream campos(linha);
    for (std::string campo; std::getline(campos, campo, '\t');) c.push_back(campo);
    // getline yields no field after a final tab, so a row with an empty last column comes out
    // short. The resize keeps c[4] valid.
    c.resize(5);
    SCOPED_TRACE(linha);
    const TpcnTipoAmbiente ambiente = c[1] == "P" ? taProducao : taHomologacao;
    EXPECT_EQ(componente.BuscaURLServico("NFCe", c[0], ambiente, "URL-QRCode", 2.00), c[3]);
    EXPECT_EQ(componente.BuscaURLServico("NFCe", c[0], ambiente, "URL-ConsultaNFCe", 1.00), c[4]);
    // An empty third column means the state has no QR Code address for 1.00. The lookup must then
    // raise an error, not hand back the 2.00 address.
    if (c[2].empty()) {
      EXPECT_EQ(test::errorMessage<Exception>([&] {
                  componente.BuscaURLServico("NFCe", c[0], ambiente, "URL-QRCode", 1.00);
                }),
                ansi("URL para o serviço \"URL-QRCode\" não encontrada na sessão \"NFCe_") + c[0] +
                    "_" + c[1] + "\" no arquivo \"NFeServicos\"");
    } else {
      EXPECT_EQ(componente.BuscaURLServico("NFCe", c[0], ambiente, "URL-QRCode", 1.00), c[2]);
      EXPECT_EQ(componente.BuscaURLServico("NFCe", c[0], ambiente, "URL-QRCode", 0), c[2]);
    }
    ++linhas;
  }
  // Without the count, an empty or shortened list would pass by checking less.
  EXPECT_EQ(linhas, 54);
}

// SP_P reaches SP_H through RJ_P, AA and BB point at each other, CC at itself and EE at a section
// that does not exist. DD exists but lacks the service.
constexpr std::string_view kTabela = R"(; versions and redirections
[NFCe_SP_H]
URL-QRCode = http://base
url-qrcode_1.50=http://um-e-meio
URL-QRCode_3.00=http://tres

[NFCe_SP_P]
Usar=NFCe_RJ_P
[NFCe_RJ_P]
Usar=NFCe_SP_H

[NFCe_AA_P]
Usar=NFCe_BB_P
[NFCe_BB_P]
Usar=NFCe_AA_P
[NFCe_CC_P]
Usar=NFCe_CC_P
[NFCe_DD_P]
URL-Outra=x
[NFCe_EE_P]
Usar=NFCe_ZZ_P
)";

TEST(ServicosNFe, VersionedKeysTakeTheHighestNotAboveTheVersion) {
  const TServicosNFe tabela("Teste", kTabela);
  // A key without a version serves as the lowest: 1.00 is below 1.50 and gets the base, 2.00 falls
  // back to 1.50, and 9.00 to 3.00. The 1.50 key is in lower case, so names match without regard
  // to case.
  const std::pair<double, const char*> casos[] = {
      {0, "http://base"},         {1.00, "http://base"}, {1.50, "http://um-e-meio"},
      {2.00, "http://um-e-meio"}, {3.00, "http://tres"}, {9.00, "http://tres"}};
  for (const auto& [versao, url] : casos) {
    EXPECT_EQ(tabela.BuscaURLServico("NFCe", "SP", taHomologacao, "URL-QRCode", versao), url)
        << versao;
  }
  // Redirected twice, then found.
  EXPECT_EQ(tabela.BuscaURLServico("NFCe", "SP", taProducao, "URL-QRCode", 2.00),
            "http://um-e-meio");
}

TEST(ServicosNFe, TheThreeLookupErrorsAndEmptyArguments) {
  const TServicosNFe tabela("Teste", kTabela);
  const auto erro = [&](std::string_view uf) {
    return test::errorMessage<Exception>(
        [&] { tabela.BuscaURLServico("NFCe", uf, taProducao, "URL-QRCode", 0); });
  };
  // The search goes from AA to BB and back; the error names AA, the section met twice, and not BB,
  // which closes the circle.
  EXPECT_EQ(erro("AA"),
            ansi("Redirecionamento circular detectado: Sessão \"NFCe_AA_P\" no arquivo \"Teste\""));
  EXPECT_EQ(erro("CC"),
            ansi("Redirecionamento circular detectado: Sessão \"NFCe_CC_P\" no arquivo \"Teste\""));
  EXPECT_EQ(erro("XX"), ansi("Sessão \"NFCe_XX_P\", não encontrada no arquivo \"Teste\""));
  // The missing target is named, not the section that points to it.
  EXPECT_EQ(erro("EE"), ansi("Sessão \"NFCe_ZZ_P\", não encontrada no arquivo \"Teste\""));
  EXPECT_EQ(erro("DD"), ansi("URL para o serviço \"URL-QRCode\" não encontrada na sessão "
                             "\"NFCe_DD_P\" no arquivo \"Teste\""));
  EXPECT_EQ(erro(""), ansi("UF não pode ser vazia"));
  EXPECT_EQ(test::errorMessage<Exception>(
                [&] { tabela.BuscaURLServico("", "SP", taProducao, "URL-QRCode", 0); }),
            ansi("ModeloDFe não pode ser vazio"));
}

TEST(ServicosNFe, AFileBesideTheProgramReplacesTheBuiltInTableAndIsReadOnce) {
  test::TempDir pasta;
  {
    // The inner block closes the stream, so the text is on disk before the component reads it. The
    // carriage returns must not end up in the address.
    std::ofstream(pasta / "NFeServicos.ini") << "[NFCe_SP_P]\r\nURL-ConsultaNFCe=http://local\r\n";
  }
  TBxNFe componente;
  componente.Configuracoes.WebServices.PastaServicos = pasta.path().string();
  EXPECT_EQ(componente.MontaURLConsultaNFCe(35, taProducao, 4.00), "http://local");
  // The file replaces the built-in table as a whole: a state it lacks is an error and is not
  // looked up in the built-in one.
  EXPECT_EQ(
      test::errorMessage<Exception>([&] { componente.MontaURLConsultaNFCe(41, taProducao, 4.00); }),
      ansi("Sessão \"NFCe_PR_P\", não encontrada no arquivo \"NFeServicos\""));

  std::ofstream(pasta / "NFeServicos.ini") << "[NFCe_SP_P]\nURL-ConsultaNFCe=http://outra\n";
  EXPECT_EQ(componente.MontaURLConsultaNFCe(35, taProducao, 4.00), "http://local");

  // Another table name: its own file, or no built-in table at all.
  componente.Configuracoes.WebServices.TabelaServicos = "Outra";
  EXPECT_EQ(
      test::errorMessage<Exception>([&] { componente.MontaURLConsultaNFCe(35, taProducao, 4.00); }),
      ansi("Sessão \"NFCe_SP_P\", não encontrada no arquivo \"Outra\""));
  // This folder was never created, so the built-in table serves again. Changing the folder or the
  // name also drops the table already read.
  componente.Configuracoes.WebServices.PastaServicos = (pasta / "vazia").string();
  componente.Configuracoes.WebServices.TabelaServicos = "NFeServicos";
  EXPECT_EQ(componente.MontaURLConsultaNFCe(35, taProducao, 4.00),
            "https://www.nfce.fazenda.sp.gov.br/consulta");
}

}  // namespace
}  // namespace bobinix
