/*
 * Checks IniFile from parsing to saving: text or a file is read into memory, values are looked up
 * with a default for what is absent, and changes stay in memory until text or saveFile gives them
 * back. Section and key names match in any case throughout. Most tests start from one untidy
 * settings text, so they also show what becomes of comments, blanks and repeated keys.
 */
#include "format/IniFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/Files.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

// A settings file as a user may leave it: comments, a key written in another
// case, blanks, a repeated key and keys the program does not know.
constexpr std::string_view kConfiguracao =
    "; Bobinix\r\n"
    "[Extrato]\r\n"
    "Preview=1\r\n"
    "comprimento_imagem_fidel = 120 \r\n"
    "TP_IMPRESSAO=1\r\n"
    "TP_IMPRESSAO=0\r\n"
    "PORTA_IMP=COM2\r\n"
    "Impressora=\r\n"
    "[Outra]\r\n"
    "x=y\r\n";

// The lines of a saved text, blank ones left out; each must end in CR LF.
std::vector<std::string> linhasComTexto(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t inicio = 0; inicio < texto.size();) {
    const size_t fim = texto.find("\r\n", inicio);
    // Leaving the loop here matters: npos + 2 wraps round to 1, so going on would start again near
    // the beginning of the text.
    if (fim == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF: " << texto.substr(inicio);
      break;
    }
    const std::string linha = texto.substr(inicio, fim - inicio);
    // A line feed inside the line means an ending was written without its carriage return.
    EXPECT_EQ(linha.find('\n'), std::string::npos) << linha;
    if (!linha.empty()) linhas.push_back(linha);
    inicio = fim + 2;
  }
  return linhas;
}

TEST(IniFile, NamesMatchInAnyCaseAndTheFirstEntryOfAKeyCounts) {
  const IniFile ini = IniFile::fromText(kConfiguracao);
  // The blanks around the value in the text are dropped.
  EXPECT_EQ(ini.readString("EXTRATO", "Comprimento_imagem_fidel", "-"), "120");
  // The key stands twice, as 1 and then 0; the first one wins.
  EXPECT_EQ(ini.readInteger("extrato", "tp_impressao", 9), 1);
  // A key with nothing after the equals sign gives an empty text, an absent key gives nullopt, so
  // a caller can tell the two apart.
  EXPECT_EQ(ini.value("Extrato", "Impressora"), "");
  EXPECT_EQ(ini.value("Extrato", "Caminho_imagem"), std::nullopt);
  EXPECT_EQ(ini.readString("Extrato", "Caminho_imagem", "padrao"), "padrao");
  EXPECT_TRUE(ini.hasSection("OUTRA"));
  EXPECT_FALSE(ini.hasSection("Fidelidade"));
  // Keys come in the order and spelling of the text, with the repeated one listed once.
  EXPECT_EQ(ini.keys("Extrato"),
            (std::vector<std::string>{"Preview", "comprimento_imagem_fidel", "TP_IMPRESSAO",
                                      "PORTA_IMP", "Impressora"}));
}

TEST(IniFile, WholeNumbersAreDecimalAndBooleansAnyNumberButZero) {
  const IniFile ini = IniFile::fromText(
      "[s]\nzero=0\ndois=2\nmenos=-3\nhex=0x10\nvirgula=8,5\ntexto=sim\nvazio=\n");
  struct Caso {
    const char* chave;
    int inteiro;    // with 99 as the default
    bool booleano;  // with true as the default
  };
  // Anything but a whole decimal number counts as absent and gives the default: "8,5" is not cut
  // to 8, and 0x10 is not read as 16. A negative number is true.
  const Caso casos[] = {
      {"zero", 0, false},    {"dois", 2, true},   {"menos", -3, true}, {"hex", 99, true},
      {"virgula", 99, true}, {"texto", 99, true}, {"vazio", 99, true}, {"ausente", 99, true},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(ini.readInteger("s", caso.chave, 99), caso.inteiro) << caso.chave;
    EXPECT_EQ(ini.readBool("s", caso.chave, true), caso.booleano) << caso.chave;
  }
  // The same text with the other default gives false, so the true in the table came from the
  // default and not from the word.
  EXPECT_FALSE(ini.readBool("s", "texto", false));
}

TEST(IniFile, WritingKeepsWhatItDoesNotWriteAndNamesKeysAsWritten) {
  IniFile ini = IniFile::fromText(kConfiguracao);
  // An existing key keeps its place but takes the spelling of the latest write, so Preview becomes
  // preview on the same line.
  ini.writeString("Extrato", "comprimento_imagem_fidel", "80");
  ini.writeBool("Extrato", "preview", false);
  // Both lines of the repeated key give way to one. Had the older 1 stayed in front, it would
  // still be the value read.
  ini.writeInteger("Extrato", "TP_IMPRESSAO", 0);
  // A new key goes to the end of its own section, before [Outra], and a new section to the end of
  // the text. The byte E3 must pass through unchanged.
  ini.writeString("Extrato", "Caminho_imagem", "C:\\Logo\\Padaria Jo\xE3o.jpg");
  ini.writeString("Nova", "a", "b");
  EXPECT_EQ(
      linhasComTexto(ini.text()),
      (std::vector<std::string>{"; Bobinix", "[Extrato]", "preview=0",
                                "comprimento_imagem_fidel=80", "TP_IMPRESSAO=0", "PORTA_IMP=COM2",
                                "Impressora=", "Caminho_imagem=C:\\Logo\\Padaria Jo\xE3o.jpg",
                                "[Outra]", "x=y", "[Nova]", "a=b"}));
  // What was written reads back the same from the saved text.
  const IniFile relido = IniFile::fromText(ini.text());
  EXPECT_EQ(relido.readString("EXTRATO", "Caminho_imagem", ""), "C:\\Logo\\Padaria Jo\xE3o.jpg");
  EXPECT_EQ(relido.keys("Extrato"), ini.keys("Extrato"));
}

TEST(IniFile, SavedToAFileAndReadFromIt) {
  test::TempDir pasta;
  const std::string arquivo = ansiPath(pasta / "Bobinix.ini");
  IniFile ini;
  ini.writeString("Extrato", "SAT_ESCPOS", "TCP:192.168.0.50");
  ini.saveFile(arquivo);
  // The whole file is compared, so no blank line or other text may come before the first section.
  EXPECT_EQ(readFile(arquivo), "[Extrato]\r\nSAT_ESCPOS=TCP:192.168.0.50\r\n");
  EXPECT_EQ(IniFile::fromFile(arquivo).readString("extrato", "sat_escpos", ""), "TCP:192.168.0.50");

  // A missing file is an error, not an empty set of settings, and saving does not create a missing
  // folder.
  EXPECT_THROW(IniFile::fromFile(ansiPath(pasta / "nada.ini")), EFileError);
  EXPECT_THROW(ini.saveFile(ansiPath(pasta / "sem-pasta" / "Bobinix.ini")), EFileError);
}

}  // namespace
}  // namespace bobinix
