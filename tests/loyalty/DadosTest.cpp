// The data module: its tables read in index order with fields cut to their
// sizes, and the daily loyalty log with its header and switch.

#include "loyalty/Dados.h"

#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "base/Errors.h"
#include "monitor/FuncoesTexto.h"
#include "monitor/InfoSistema.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

// The clock given to dados_ reads agora_ at each call, so a test moves time by assigning that
// field. pasta_, estado_ and agora_ stay declared before dados_, which is built from them.
class DadosTest : public ::testing::Test {
 protected:
  // The day is written year first, so 9 August 2024 as "20240809" gives LOGs/20240809_Log.txt.
  std::filesystem::path arquivoLog(const std::string& dia) const {
    return pasta_ / "LOGs" / (dia + "_Log.txt");
  }
  std::string log(const std::string& dia) const { return readFile(ansiPath(arquivoLog(dia))); }

  // Version and memory are taken from the running machine, so the expected header holds on any
  // computer. Only the accented pieces go through ansi, because the log is compared byte by byte.
  static std::string cabecalho() {
    return ansi("##########Versão:") + VersaoExe() + " ##########\r\n" +
           ansi("##########Total de Memória Instalada:") +
           FormataBytes(static_cast<int64_t>(MemoriaTotal())) + " ##########\r\n" +
           std::string(37, '#') + "\r\n";
  }

  test::TempDir pasta_;
  LogState estado_;
  DateTime agora_ = encodeDateTime({2024, 8, 9, 14, 35, 7, 0});
  TDados dados_{pasta_.path(), estado_, [this] { return agora_; }};
};

// The second entry comes one second later and adds no header. Its inner line break is kept, so
// "segunda linha" stands in the file without a time of its own.
TEST_F(DadosTest, TheDaysFirstEntryWritesTheHeaderAndTheNextOnlyItsLine) {
  estado_.setLogSwitch("T");
  dados_.RegistraLog("TIPO_RELATORIO=CUPOMCGP");
  agora_ += encodeTime(0, 0, 1);
  dados_.RegistraLog(ansi("ERRO=Cliente não informado\r\nsegunda linha"));

  EXPECT_EQ(log("20240809"), cabecalho() +
                                 "09/08/2024 14:35:07 - TIPO_RELATORIO=CUPOMCGP\r\n"
                                 "09/08/2024 14:35:08 - " +
                                 ansi("ERRO=Cliente não informado\r\nsegunda linha\r\n"));
  EXPECT_EQ(estado_.logFilePath(), ansiPath(arquivoLog("20240809")));
  EXPECT_EQ(estado_.memoryText(), FormataBytes(static_cast<int64_t>(MemoriaTotal())));
}

// Checking for the folder rather than a file also proves that a switched-off log creates nothing
// on disk.
TEST_F(DadosTest, OnlyAnExactTSwitchesTheLogOn) {
  for (const char* chave : {"", "F", "t", "TT"}) {
    estado_.setLogSwitch(chave);
    dados_.RegistraLog("IN_PREVIEW=T");
  }
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "LOGs"));
}

// The two entries are 200 milliseconds apart, yet each lands in the file of its own day, and the
// second file gets a full header again.
TEST_F(DadosTest, EntriesAfterMidnightStartTheNewDaysFile) {
  estado_.setLogSwitch("T");
  agora_ = encodeDateTime({2024, 8, 9, 23, 59, 59, 900});
  dados_.RegistraLog("antes");
  agora_ = encodeDateTime({2024, 8, 10, 0, 0, 0, 100});
  dados_.RegistraLog("depois");
  EXPECT_EQ(log("20240809"), cabecalho() + "09/08/2024 23:59:59 - antes\r\n");
  EXPECT_EQ(log("20240810"), cabecalho() + "10/08/2024 00:00:00 - depois\r\n");
}

// With the switch on, only the missing folder can stop the entry. The log path stays empty, so no
// file was even chosen.
TEST_F(DadosTest, WithoutAFolderNothingIsLogged) {
  TDados semPasta(std::nullopt, estado_, [this] { return agora_; });
  estado_.setLogSwitch("T");
  semPasta.RegistraLog("DS_CLIENTE=ANA");
  EXPECT_TRUE(estado_.logFilePath().empty());
}

// A plain file already holds the name LOGs, so the directory cannot be created, and the failure
// must reach the caller instead of being swallowed.
TEST_F(DadosTest, ALogFolderThatCannotBeMadeIsAFileError) {
  pasta_.write("LOGs", "um arquivo no lugar da pasta");
  estado_.setLogSwitch("T");
  EXPECT_THROW(dados_.RegistraLog("DS_CLIENTE=ANA"), EFileError);
}

// Codes arrive as 3, 1, 2, 1 and are read as 1, 1, 2, 3. The 60-character description is cut to
// 45.
TEST_F(DadosTest, ProductsAreReadInCodeOrderWithTheirDescriptionCut) {
  const std::string sessenta(60, 'D');
  dados_.cdsProdutos.Adicionar({3, "TERCEIRO", 30});
  dados_.cdsProdutos.Adicionar({1, sessenta, 10});
  dados_.cdsProdutos.Adicionar({2, "SEGUNDO", 20});
  dados_.cdsProdutos.Adicionar({1, "OUTRO UM", 11});

  const auto& linhas = dados_.cdsProdutos.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0].DS_PRODUTO, std::string(45, 'D'));
  EXPECT_EQ(linhas[1].DS_PRODUTO, "OUTRO UM");  // equal codes keep their arrival order
  EXPECT_EQ(linhas[2].CD_PRODUTO, 2);
  EXPECT_EQ(linhas[3].QT_PONTOS, 30);

  dados_.cdsProdutos.Esvaziar();
  EXPECT_EQ(dados_.cdsProdutos.Quantidade(), 0);
}

// Row 2 is added before row 1 to show that NR_SEQ decides the order. "CENTRO" is cut to its first
// three characters, and a font size that was not set stays without a value.
TEST_F(DadosTest, ListLinesAreReadInSequenceWithTheirTextCut) {
  LinhaLista segunda;
  segunda.NR_SEQ = 2;
  segunda.DS_TEXTO = std::string(100, 'x');
  segunda.POSICAO = "CENTRO";
  LinhaLista primeira;
  primeira.NR_SEQ = 1;
  primeira.IN_BARRA = true;
  dados_.cdsLista.Adicionar(segunda);
  dados_.cdsLista.Adicionar(primeira);

  const auto& linhas = dados_.cdsLista.Linhas();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_TRUE(linhas[0].IN_BARRA);
  EXPECT_EQ(linhas[1].DS_TEXTO, std::string(80, 'x'));
  EXPECT_EQ(linhas[1].POSICAO, "CEN");
  EXPECT_FALSE(linhas[1].NR_TAMFONTE.has_value());
}

}  // namespace
}  // namespace bobinix
