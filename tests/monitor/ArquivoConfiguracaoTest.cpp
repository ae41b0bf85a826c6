/*
 * Checks how the settings travel between a Configuracao and the [EXTRATO] section of an ini file,
 * and which values a save refuses. Each test works on bobinix.ini in a temporary folder of its
 * own, so a file exists only if the test wrote or saved one. Loading is checked field by field,
 * while saving is checked both by loading the file again and by searching its raw text. A save
 * runs in three steps that the last tests tell apart: the number checks, the writing, and then the
 * check for a printer port.
 */
#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "monitor/ArquivoConfiguracao.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using test::TempDir;

class ArquivoConfiguracaoTest : public ::testing::Test {
 protected:
  std::string ini() const { return (pasta_ / "bobinix.ini").string(); }
  std::string conteudo() const { return readFile(ini()); }

  TempDir pasta_;
};

// A missing file is reported by the false result alone; the fields keep what the object held
// before the call.
TEST_F(ArquivoConfiguracaoTest, WithoutTheFileEverythingKeepsItsDesignValue) {
  Configuracao configuracao;
  EXPECT_FALSE(LerConfiguracao(ini(), configuracao));
  EXPECT_FALSE(configuracao.CheckPreview);
  EXPECT_FALSE(configuracao.CheckSatESCPOS);
  EXPECT_EQ(configuracao.cbImpressao, 0);  // "Completo"
  EXPECT_EQ(configuracao.cbMarcaSat, 1);   // "Bematech"
  EXPECT_EQ(configuracao.cbMarcaNFCE, 1);
  EXPECT_EQ(configuracao.PORTA_IMP, "");
  EXPECT_EQ(configuracao.TIMER_TEF, "");
}

// A number other than 0 switches a check on, so preview=7 reads as true. Text that is no number
// falls back to the value already in the object: tp_marcasat=x keeps 1 and IN_SATESCPOS=sim keeps
// the true set below.
TEST_F(ArquivoConfiguracaoTest, KeysMatchInAnyCaseAndBadNumbersReadAsTheDefault) {
  pasta_.write("bobinix.ini",
               "[EXTRATO]\r\n"
               "preview=7\r\n"
               "comprimento_imagem_fidel=120\r\n"
               "tp_marcasat=x\r\n"
               "TP_MARCANFCE=0\r\n"
               "IN_SATESCPOS=sim\r\n"
               "porta_imp=\\\\CAIXA\\EPSON\r\n"
               "TIMER_TEF=3\r\n"
               "SAT_ESCPOS=TCP:10.0.0.5\r\n"
               "Caminho_imagem=/logos/Logotipo Ção.jpg\r\n");
  Configuracao configuracao;
  configuracao.CheckSatESCPOS = true;  // the control's state is the default
  ASSERT_TRUE(LerConfiguracao(ini(), configuracao));
  EXPECT_TRUE(configuracao.CheckPreview);
  EXPECT_EQ(configuracao.edtImgFidelComp, "120");
  EXPECT_EQ(configuracao.cbMarcaSat, 1);
  EXPECT_EQ(configuracao.cbMarcaNFCE, 0);
  EXPECT_TRUE(configuracao.CheckSatESCPOS);
  EXPECT_EQ(configuracao.PORTA_IMP, "\\\\CAIXA\\EPSON");
  EXPECT_EQ(configuracao.TIMER_TEF, "3");
  EXPECT_EQ(configuracao.edtSatESCPOS, "TCP:10.0.0.5");
  // The field holds ANSI text while this source is UTF-8, so the expected path has to be converted
  // before comparing.
  EXPECT_EQ(configuracao.edtImagem, ansi("/logos/Logotipo Ção.jpg"));
}

// The old file spells the section and one key in another case, and the save must still find them:
// the length 1 is replaced by 90. Keys outside the save's table, other sections and unknown keys
// survive.
TEST_F(ArquivoConfiguracaoTest, ASaveWritesEveryKeyInOrderAndKeepsWhatItDoesNotWrite) {
  pasta_.write("bobinix.ini",
               "; do instalador\r\n[Extrato]\r\nPORTA_IMP=LPT1\r\nTIMER_TEF=2\r\n"
               "Comprimento_imagem_fidel=1\r\nOutraChave=fica\r\n[Outra]\r\nA=1\r\n");
  Configuracao configuracao;
  configuracao.CheckPreview = true;
  configuracao.edtImgFidelComp = "90";
  configuracao.edtMrgSupNFCe = "0,8";
  // PORTA_IMP and TIMER_TEF are read but not saved, so the installed LPT1 has to win over this
  // value when the file is loaded again.
  configuracao.PORTA_IMP = "COM9";  // never written
  ASSERT_FALSE(GravarConfiguracao(ini(), configuracao).has_value());

  Configuracao lida;
  LerConfiguracao(ini(), lida);
  EXPECT_EQ(lida.PORTA_IMP, "LPT1");
  EXPECT_EQ(lida.TIMER_TEF, "2");
  EXPECT_EQ(lida.edtImgFidelComp, "90");
  EXPECT_TRUE(lida.CheckPreview);
  EXPECT_EQ(lida.edtMrgSupNFCe, "0,8");
  const std::string texto = conteudo();
  EXPECT_NE(texto.find("OutraChave"), std::string::npos);
  EXPECT_NE(texto.find("[Outra]"), std::string::npos);
  EXPECT_EQ(texto.find("COM9"), std::string::npos);
}

TEST_F(ArquivoConfiguracaoTest, ANewFileHoldsTheKeysInTableOrder) {
  ASSERT_FALSE(GravarConfiguracao(ini(), Configuracao{}).has_value());
  const std::string texto = conteudo();
  // Starting at 0 with a strict comparison also demands that something, the section header, stands
  // before the first key.
  size_t anterior = 0;
  for (const char* chave : {"Preview=0", "ConfigImp=0", "TP_IMPRESSAO=0", "Caminho_imagem=",
                            "Impressora=", "Caminho_imagem_fidel=", "Altura_imagem_fidel=",
                            "comprimento_imagem_fidel=", "ConfigColuna=0", "CODIGO_BARRA=0",
                            "MrgSupNFCe=", "BobinaSat=", "SAT_ESCPOS=", "IN_SATESCPOS=0",
                            "NFCE_ESCPOS=", "IN_NFCEESCPOS=0", "TP_MARCASAT=1", "TP_MARCANFCE=1"}) {
    // The equals sign in the searched text keeps Caminho_imagem from being found inside
    // Caminho_imagem_fidel.
    const size_t pos = texto.find(chave);
    ASSERT_NE(pos, std::string::npos) << chave;
    EXPECT_GT(pos, anterior) << chave;
    anterior = pos;
  }
  EXPECT_EQ(texto.find("PORTA_IMP"), std::string::npos);
  EXPECT_EQ(texto.find("TIMER_TEF"), std::string::npos);
}

TEST_F(ArquivoConfiguracaoTest, NumberChecksInTheirOrderWithTheirMessages) {
  struct Caso {
    // A pointer to the field under test lets each row change one field of an otherwise default
    // Configuracao, so no other field can cause the refusal.
    std::string Configuracao::*campo;
    const char* texto;
    const char* controle;  // empty: accepted
    const char* mensagem;
  };
  // Decimals take a comma, so 0,8 passes and 0.8 does not. The Sat fields take whole numbers: 302
  // passes, 8,5 is refused, and so is 99999999999, which is beyond a 32-bit integer.
  const Caso casos[] = {
      {&Configuracao::edtMrgSupNFCe, "0,8", "", ""},
      {&Configuracao::edtMrgSupNFCe, "0.8", "edtMrgSupNFCe", "o Valor 0.8 não é um numero válido!"},
      {&Configuracao::edtMrgEsqNFCe, "abc", "edtMrgEsqNFCe", "o Valor abc não é um numero válido!"},
      {&Configuracao::edtBobinaNFCe, "80,5", "edtBobinaNFCe",
       "o Valor 80,5 não é um numero válido!"},
      {&Configuracao::edtBobinaNFCe, "80", "", ""},
      {&Configuracao::edtMrgSupSat, "8,5", "edtMrgSupSat",
       "o Valor 8,5 não é um numero INTEIRO válido!"},
      {&Configuracao::edtBobinaSat, "302", "", ""},
      {&Configuracao::edtBobinaSat, "99999999999", "edtBobinaSat",
       "o Valor 99999999999 não é um numero INTEIRO válido!"},
  };
  for (const Caso& caso : casos) {
    Configuracao configuracao;
    configuracao.*caso.campo = caso.texto;
    const auto recusado = VerificarNumeros(configuracao);
    if (*caso.controle == 0) {
      EXPECT_FALSE(recusado.has_value()) << caso.texto;
      continue;
    }
    ASSERT_TRUE(recusado.has_value()) << caso.texto;
    EXPECT_EQ(recusado->controle, caso.controle);
    EXPECT_EQ(recusado->mensagem, ansi(caso.mensagem));
  }
  // The first failure in the check order wins.
  Configuracao duas;
  // Both fields are bad, and the answer names the NFC-e margin because it is checked before the
  // Sat one.
  duas.edtMrgSupSat = "x";
  duas.edtMrgDirNFCe = "y";
  EXPECT_EQ(VerificarNumeros(duas)->controle, "edtMrgDirNFCe");
}

// The numbers are checked before the file is opened for writing, so a refusal does not even create
// it.
TEST_F(ArquivoConfiguracaoTest, ARefusedNumberWritesNothing) {
  Configuracao configuracao;
  configuracao.edtMrgSupSat = "8,5";
  EXPECT_EQ(SalvarConfiguracao(ini(), configuracao)->controle, "edtMrgSupSat");
  EXPECT_FALSE(std::filesystem::exists(ini()));
}

// A port of blanks counts as missing. Unlike a bad number, this refusal comes after the writing,
// so loading the file again shows the check already switched on.
TEST_F(ArquivoConfiguracaoTest, AReceiptPrinterWithoutPortIsRefusedAfterTheValuesAreWritten) {
  Configuracao configuracao;
  configuracao.CheckSatESCPOS = true;
  configuracao.edtSatESCPOS = "   ";
  const auto recusado = SalvarConfiguracao(ini(), configuracao);
  ASSERT_TRUE(recusado.has_value());
  EXPECT_EQ(recusado->controle, "edtSatESCPOS");
  EXPECT_EQ(recusado->mensagem,
            ansi("O campo do caminho da impressora do SAT ESCPOS deve ser informado!"));
  Configuracao lida;
  LerConfiguracao(ini(), lida);
  EXPECT_TRUE(lida.CheckSatESCPOS);

  // NFC-e is checked first.
  configuracao.CheckNFCeESCPOS = true;
  // Both ports are now missing, the Sat one still blank, and the message is the one for NFC-e.
  EXPECT_EQ(SalvarConfiguracao(ini(), configuracao)->mensagem,
            ansi("O campo do caminho da impressora da NFCE ESCPOS deve ser informado!"));
}

}  // namespace
}  // namespace bobinix
