/*
 * Pins down the QR Code text of a consumer invoice at two levels. The lower tests hand filled data
 * to MontaTextoQRCode and compare the result with literal texts. The upper ones go through TBxNFe,
 * which picks the address, version and hexadecimal case from the state, environment and layout,
 * and build their expected text with that same MontaTextoQRCode. So the upper tests prove the
 * choices and the lower ones the format and the hash. When both levels fail, start with the lower.
 */
#include <gtest/gtest.h>

#include <regex>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "nfce/BxNFe.h"
#include "nfce/NFeTestSupport.h"
#include "nfce/QRCodeNFCe.h"
#include "support/DataHora.h"
#include "support/ErrorMessage.h"

namespace bobinix {
namespace {

constexpr std::string_view kBaseExemplo = "http://www.sefazexemplo.gov.br/nfce/qrcode";
constexpr std::string_view kCSCExemplo = "SEU-CODIGO-CSC-CONTRIBUINTE-36-CARACTERES";

// The manual's hashes are upper or lower case: the hash is compared without
// regard to case, everything before it exactly.
void esperaQRCode(const std::string& obtido, const std::string& esperado) {
  // Version 1.00 ends in "cHashQRCode=<hash>" and 2.00 in "|<hash>", so the last of either sign
  // marks where the hash begins. With neither present, npos + 1 wraps to 0 and the whole text is
  // compared without case.
  const size_t hash = esperado.find_last_of("=|") + 1;
  EXPECT_EQ(obtido.substr(0, hash), esperado.substr(0, hash));
  // substr throws when its start is past the end. The min turns a text that is too short into an
  // ordinary failed comparison.
  EXPECT_EQ(upperAnsi(obtido.substr(std::min(hash, obtido.size()))),
            upperAnsi(esperado.substr(hash)));
}

TDadosQRCodeNFCe exemploDoManual(std::string chave, TpcnTipoAmbiente tpAmb) {
  TDadosQRCodeNFCe dados;
  dados.chave = std::move(chave);
  dados.tpAmb = tpAmb;
  dados.dhEmi = "2014-03-18T10:55:33-03:00";
  dados.vNF = Currency::fromDouble(60.90);
  dados.vICMS = Currency::fromDouble(12.75);
  // The Base64 text itself is turned into hexadecimal, character by character, without being
  // decoded: "yzGY" becomes 797a4759 in the expected texts.
  dados.digVal = "yzGYhUx1/XYYzksWB+fPR3Qc50c=";
  dados.hexMinusculo = true;  // the manual writes its hexadecimal in lower case
  return dados;
}

TEST(QRCodeNFCe, Version100VectorsOfTheManual) {
  // Everything before the hash is compared exactly, so the order of these parameters is checked
  // too. The date is also written as hexadecimal of its characters: "2014" gives 32303134.
  const char* parametros =
      "chNFe=28140300156225000131650110000151341562040824&nVersao=100&tpAmb=%d"
      "&cDest=13017959000181&dhEmi=323031342d30332d31385431303a35353a33332d30333a3030"
      "&vNF=60.90&vICMS=12.75&digVal=797a4759685578312f5859597a6b7357422b6650523351633530633d"
      "&cIdToken=000001&cHashQRCode=%s";
  struct Caso {
    TpcnTipoAmbiente tpAmb;
    int codigo;
    const char* hash;
  };
  for (const Caso& caso :
       {Caso{TpcnTipoAmbiente::taProducao, 1, "329f9d7b9fc5650372c1b2699ab88e9e22e0d33a"},
        Caso{TpcnTipoAmbiente::taHomologacao, 2, "fb49da11e94fccbbccb6862617f7d77163ab6bc2"}}) {
    TDadosQRCodeNFCe dados =
        exemploDoManual("28140300156225000131650110000151341562040824", caso.tpAmb);
    dados.cDest = "13017959000181";
    char esperado[600];
    std::snprintf(esperado, sizeof esperado, parametros, caso.codigo, caso.hash);
    esperaQRCode(
        MontaTextoQRCode(kBaseExemplo, TpcnVersaoQrCode::veqr100, dados, "000001", kCSCExemplo),
        std::string(kBaseExemplo) + "?" + esperado);
  }
}

TEST(QRCodeNFCe, Version200VectorsOfTheManualOnlineAndOffline) {
  // The online and offline keys differ in one digit, the 35th, which holds the emission type: 1
  // here, 9 in the offline one. That digit alone selects the short or the long form, since no
  // other field says so.
  const TDadosQRCodeNFCe online =
      exemploDoManual("28170800156225000131650110000151341562040824", TpcnTipoAmbiente::taProducao);
  // After the key come the version, the environment and the id without its leading zeros, 000001
  // as 1, and then the hash.
  esperaQRCode(
      MontaTextoQRCode(kBaseExemplo, TpcnVersaoQrCode::veqr200, online, "000001", kCSCExemplo),
      "http://www.sefazexemplo.gov.br/nfce/qrcode?p=28170800156225000131650110000151341562040824"
      "|2|1|1|DC6AE2C2B9A992BE59679AC365E29922DE6B7511");

  TDadosQRCodeNFCe offline =
      exemploDoManual("28170800156225000131650110000151349562040824", TpcnTipoAmbiente::taProducao);
  // The offline form takes just the day from this text, the "|02|" before the total 60.90.
  offline.dhEmi = "2017-08-02T10:55:33-03:00";  // the manual's day 02
  esperaQRCode(
      MontaTextoQRCode(kBaseExemplo, TpcnVersaoQrCode::veqr200, offline, "000001", kCSCExemplo),
      "http://www.sefazexemplo.gov.br/nfce/qrcode?p=28170800156225000131650110000151349562040824"
      "|2|1|02|60.90|797a4759685578312f5859597a6b7357422b6650523351633530633d|1|"
      "4615A93BB0D7C4E780F8D30EE77EDD5BA55C7D66");
}

TEST(QRCodeNFCe, HexCaseAndSeparatorsFollowTheStateAndTheBase) {
  // The offline key is needed here, because the online form of version 2.00 carries no hexadecimal
  // digest whose case could be seen.
  TDadosQRCodeNFCe dados =
      exemploDoManual("28170800156225000131650110000151349562040824", TpcnTipoAmbiente::taProducao);
  dados.hexMinusculo = false;
  const std::string maiusculo =
      MontaTextoQRCode(kBaseExemplo, TpcnVersaoQrCode::veqr200, dados, "000001", kCSCExemplo);
  EXPECT_NE(maiusculo.find("|797A4759"), std::string::npos);
  EXPECT_EQ(maiusculo.find("4615A93B"), std::string::npos);  // another text, another hash
  // A base that already ends in ?p= or holds a ? is not given another.
  EXPECT_TRUE(MontaTextoQRCode("http://x/q?p=", TpcnVersaoQrCode::veqr200, dados, "1", "C")
                  .starts_with("http://x/q?p=2817"));
  EXPECT_TRUE(MontaTextoQRCode("http://x/q?a=1", TpcnVersaoQrCode::veqr100, dados, "1", "C")
                  .starts_with("http://x/q?a=1&chNFe=2817"));
}

// The offset the document was written with, else the machine's.
TEST(QRCodeNFCe, EmissionTimeCarriesTheDocumentsOffsetElseTheMachines) {
  const DateTime emissao = test::dataHora(2020, 1, 15, 10, 20, 30);
  // The offset is in minutes and its sign is written apart from its size: -120 gives -02:00, 330
  // gives 5 * 60 + 30 and so +05:30, and zero takes the plus sign.
  EXPECT_EQ(DataHoraQRCode(emissao, -120), "2020-01-15T10:20:30-02:00");
  EXPECT_EQ(DataHoraQRCode(emissao, 0), "2020-01-15T10:20:30+00:00");
  EXPECT_EQ(DataHoraQRCode(emissao, 330), "2020-01-15T10:20:30+05:30");
  const std::string texto = DataHoraQRCode(emissao, std::nullopt);
  // This has to stop the test on a mismatch: the lines below index into the text and convert
  // pieces of it, which needs exactly this shape.
  ASSERT_TRUE(std::regex_match(texto, std::regex(R"(2020-01-15T10:20:30[+-]\d\d:\d\d)"))) << texto;
  const int fuso = utcOffsetMinutes(emissao);
  // The date and time fill positions 0 to 18, so the sign is at 19, the hours at 20 and the
  // minutes at 23. On a machine at -03:00 this compares 3 * 60 + 0 with 180.
  EXPECT_EQ(texto[19], fuso < 0 ? '-' : '+');
  EXPECT_EQ(std::stoi(texto.substr(20, 2)) * 60 + std::stoi(texto.substr(23, 2)), std::abs(fuso));
}

TEST(QRCodeNFCe, VersionOfTheDocumentAndIdCSC) {
  using enum TpcnVersaoQrCode;
  // The configured version counts for layout 4.00 only, where veqr000 becomes veqr100. Layout 3.10
  // yields veqr000 even when 2.00 is asked for.
  EXPECT_EQ(VersaoQRCodeDoDocumento(veqr000, 4.00), veqr100);
  EXPECT_EQ(VersaoQRCodeDoDocumento(veqr200, 4.00), veqr200);
  EXPECT_EQ(VersaoQRCodeDoDocumento(veqr200, 3.10), veqr000);

  TGeralConfNFe geral;
  // The id is trimmed and padded to six digits. Text that is no number, or a negative one, becomes
  // all zeros, while a longer number is kept whole instead of being cut.
  const std::pair<const char*, const char*> ids[] = {{"1", "000001"},
                                                     {" 42 ", "000042"},
                                                     {"abc", "000000"},
                                                     {"-3", "000000"},
                                                     {"1234567", "1234567"}};
  for (const auto& [texto, guardado] : ids) {
    geral.SetIdCSC(texto);
    EXPECT_EQ(geral.IdCSC(), guardado) << texto;
  }
  geral.SetCSC("  SEGREDO \t");
  EXPECT_EQ(geral.CSC(), "SEGREDO");
}

// GoogleTest builds a new fixture for each test, so a setting changed on componente in one test
// does not reach the next.
class MontaURLQRCode : public ::testing::Test {
 protected:
  MontaURLQRCode() {
    componente.Configuracoes.Geral.VersaoQRCode = TpcnVersaoQrCode::veqr000;
    componente.Configuracoes.Geral.SetIdCSC("1");
    componente.Configuracoes.Geral.SetCSC("CSC-DE-TESTE");
  }
  // The tax 3.6 goes before the total 49; both are Currency, so swapping them would still compile.
  // dados() must repeat the values passed here.
  std::string qrCode(int cUF, double versao) {
    return componente.MontaURLQRCode(cUF, TpcnTipoAmbiente::taHomologacao, versao, kDigVal,
                                     Currency::fromDouble(3.6), Currency::fromDouble(49), emissao,
                                     std::nullopt, "", kChave);
  }
  TDadosQRCodeNFCe dados(bool minusculo) const {
    TDadosQRCodeNFCe d;
    d.chave = kChave;
    d.tpAmb = TpcnTipoAmbiente::taHomologacao;
    // Uses the machine's offset, as qrCode does by passing nullopt, so both texts agree in any
    // time zone.
    d.dhEmi = DataHoraQRCode(emissao, std::nullopt);
    d.vNF = Currency::fromDouble(49);
    d.vICMS = Currency::fromDouble(3.6);
    d.digVal = kDigVal;
    d.hexMinusculo = minusculo;
    return d;
  }

  static constexpr const char* kChave = "35200112345678000190650010000000421000000427";
  static constexpr const char* kDigVal = "OZImXzkhvK2D0ABoXkChyiO2KxQ=";
  const DateTime emissao = test::dataHora(2020, 1, 15, 10, 20, 30);
  TBxNFe componente;
};

TEST_F(MontaURLQRCode, SaoPauloLayout400UsesVersion100WithLowerCaseHex) {
  const std::string qr = qrCode(35, 4.00);
  EXPECT_EQ(qr,
            MontaTextoQRCode("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/"
                             "Paginas/ConsultaQRCode.aspx",
                             TpcnVersaoQrCode::veqr100, dados(true), "000001", "CSC-DE-TESTE"));
  EXPECT_NE(qr.find("&cIdToken=000001&cHashQRCode="), std::string::npos);
  EXPECT_NE(qr.find("&digVal=4f5a496d"), std::string::npos);  // "OZIm" in lower case
  EXPECT_EQ(qr.find("CSC-DE-TESTE"), std::string::npos);      // the secret stays out
  EXPECT_EQ(qrCode(35, 3.10), qr);                            // 3.10: the same version 1.00 text
}

TEST_F(MontaURLQRCode, OtherStatesUpperCaseAndVersion200OnRequest) {
  // The state comes from the argument and not from the key, which still begins with 35.
  EXPECT_NE(qrCode(29, 4.00).find("&digVal=4F5A496D"), std::string::npos);
  componente.Configuracoes.Geral.VersaoQRCode = TpcnVersaoQrCode::veqr200;
  // São Paulo has a separate address for version 2.00 but keeps its lower case hexadecimal.
  EXPECT_EQ(qrCode(35, 4.00),
            MontaTextoQRCode("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode",
                             TpcnVersaoQrCode::veqr200, dados(true), "000001", "CSC-DE-TESTE"));
}

TEST_F(MontaURLQRCode, WithoutCSCTheSubstituteIsBuiltFromTheKey) {
  componente.Configuracoes.Geral.SetCSC("");
  // The pieces are the issuer's number from the key (12345678000190), "BX", the id (000001) and
  // the key's eight-digit code (00000042).
  EXPECT_EQ(CSCSubstituto(kChave, "000001"), "12345678000190BX00000100000042");
  EXPECT_EQ(qrCode(35, 4.00),
            MontaTextoQRCode("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/"
                             "Paginas/ConsultaQRCode.aspx",
                             TpcnVersaoQrCode::veqr100, dados(true), "000001",
                             CSCSubstituto(kChave, "000001")));
  EXPECT_EQ(CSCSubstituto("123", "000001"), "BX000001");  // a short key does not break it
}

TEST_F(MontaURLQRCode, ConsultationAddressOfTheState) {
  EXPECT_EQ(componente.MontaURLConsultaNFCe(35, TpcnTipoAmbiente::taProducao, 4.00),
            "https://www.nfce.fazenda.sp.gov.br/consulta");
  EXPECT_EQ(componente.MontaURLConsultaNFCe(41, TpcnTipoAmbiente::taHomologacao, 3.10),
            "http://www.fazenda.pr.gov.br/nfce/consulta");
  // 99 is no state's code, so the lookup receives an empty UF and its own error comes through.
  EXPECT_EQ(test::errorMessage<Exception>(
                [&] { componente.MontaURLConsultaNFCe(99, TpcnTipoAmbiente::taProducao, 4.00); }),
            ansi("UF não pode ser vazia"));
}

}  // namespace
}  // namespace bobinix
