// Files that are not what they should be: every command refuses them with a
// message in Portuguese and exit status 1, never a signal, and reads no more
// of a huge file than the program's limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <filesystem>

#include "ExecucaoCli.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using test::Execucao;
using test::executarCli;
using ::testing::HasSubstr;

constexpr const char* kVenda = "sat/cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml";
constexpr const char* kNFCe = "nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml";

// 4096 bytes: each of the 256 values 16 times, beginning with a null byte.
std::string binario() {
  std::string bytes;
  for (int volta = 0; volta < 16; ++volta) {
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  }
  return bytes;
}

// What Windows Notepad writes when told "Unicode".
std::string emUTF16(const std::string& texto) {
  // FF FE is the little-endian byte-order mark. Each byte then gets a zero after it, so "<n>"
  // becomes FF FE 3C 00 6E 00 3E 00.
  std::string bytes = "\xFF\xFE";
  for (const char c : texto) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

// Sparse: takes no room on the disk.
std::filesystem::path arquivoDe100MB(const test::TempDir& pasta) {
  const std::filesystem::path arquivo = pasta.write("grande.xml", "<CFe>");
  // Only five bytes were written; growing the file fills the rest with zeros, to about three times
  // the 32 MB limit.
  std::filesystem::resize_file(arquivo, 100 * 1024 * 1024);
  return arquivo;
}

// A refusal means status 1, nothing on standard output, and a message that starts with the
// program's name and holds the quoted path and the reason. The ASSERT leaves only this function,
// so a caller's loop still goes on to its next case.
void esperaRecusa(const Execucao& execucao, const std::filesystem::path& arquivo,
                  const std::string& motivo) {
  ASSERT_NE(execucao.status, test::kTerminouPorSinal) << "terminou por um sinal";
  EXPECT_EQ(execucao.status, 1);
  EXPECT_EQ(execucao.saida, "");
  EXPECT_TRUE(execucao.erros.starts_with("bobinix-cli: ")) << execucao.erros;
  EXPECT_THAT(execucao.erros, HasSubstr("\"" + arquivo.string() + "\""));
  EXPECT_THAT(execucao.erros, HasSubstr(motivo));
}

TEST(BadInputTest, DocumentCommandsRefuseWhatIsNotAWholeXmlDocument) {
  test::TempDir pasta;
  const std::string venda = test::readFixture(kVenda);
  const std::string nfce = test::readFixture(kNFCe);
  struct Caso {
    std::string comando;
    std::filesystem::path arquivo;
    std::string motivo;
  };
  // The rows are built from top to bottom, and pasta.write runs as its row is built. That is why a
  // later row can name venda-cortada.xml or grande.xml without writing it again; moving such a row
  // above the one that writes the file would break it.
  const Caso casos[] = {
      {"cfe", pasta.write("vazio.xml", ""), "não tem conteúdo"},
      {"nfce", pasta.write("brancos.xml", " \r\n\t"), "não tem conteúdo"},
      {"cfe", pasta.write("venda-cortada.xml", venda.substr(0, venda.size() / 2)),
       "está incompleto: o documento <CFe> não se fecha"},
      {"dump", pasta / "venda-cortada.xml", "está incompleto: o documento <CFe> não se fecha"},
      {"nfce", pasta.write("nfce-cortada.xml", nfce.substr(0, nfce.size() - 20)),
       "está incompleto: o documento <nfeProc> não se fecha"},
      {"cfe", pasta.write("binario.xml", binario()), "está em UTF-16 ou não é texto"},
      {"dump", pasta.write("utf16.xml", emUTF16(venda)), "está em UTF-16 ou não é texto"},
      {"nfce", pasta.write("texto.xml", "Nota fiscal 123\n"), "não é um documento XML"},
      {"dump", arquivoDe100MB(pasta), "É maior que o limite de 32 MB"},
      {"nfce", pasta / "grande.xml", "É maior que o limite de 32 MB"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.comando + " " + caso.arquivo.filename().string());
    // dump takes no port here. The printing commands share one output file, so a single check
    // after the loop shows that none of them printed.
    const std::string porta =
        caso.comando == "dump" ? "" : " --port \"FILE:" + (pasta / "saida.prn").string() + "\"";
    esperaRecusa(executarCli(pasta, caso.comando + porta + " \"" + caso.arquivo.string() + "\""),
                 caso.arquivo, caso.motivo);
  }
  EXPECT_FALSE(std::filesystem::exists(pasta / "saida.prn"));
}

// The tags command takes tag text rather than XML, so binary and UTF-16 input get a reason of
// their own, about null bytes, and not the one the document commands give.
TEST(BadInputTest, TagTextThatIsNotTextIsRefused) {
  test::TempDir pasta;
  struct Caso {
    std::string arquivo;
    std::string bytes;
    std::string motivo;
  };
  const Caso casos[] = {
      {"vazio.txt", "", "não tem conteúdo"},
      {"binario.txt", binario(), "tem bytes nulos"},
      {"utf16.txt", emUTF16("<n>Recibo</n>"), "tem bytes nulos"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    const std::filesystem::path arquivo = pasta.write(caso.arquivo, caso.bytes);
    esperaRecusa(executarCli(pasta, "tags \"" + arquivo.string() + "\" --port FILE:saida.prn"),
                 arquivo, caso.motivo);
  }
}

// Point-of-sale programs often declare UTF-8 and write ISO-8859-1: such a
// file is not refused, its accents are read as Windows-1252.
TEST(BadInputTest, Latin1DeclaredAsUtf8IsReadAsWindows1252) {
  test::TempDir pasta;
  std::string venda = test::readFixture("sat/Utf8Declared.xml");
  // Ten bytes become eight: each C3 83 shrinks to the single byte C3, while the declaration still
  // says UTF-8. The name has to be in the fixture in just this form, as replace throws when find
  // returns npos.
  venda = venda.replace(venda.find("S\xC3\x83O JO\xC3\x83O"), 10, "S\xC3O JO\xC3O");
  const std::filesystem::path arquivo = pasta.write("latin1.xml", venda);
  const Execucao execucao = executarCli(pasta, "dump \"" + arquivo.string() + "\"");
  ASSERT_EQ(execucao.status, 0) << execucao.erros;
  EXPECT_THAT(execucao.saida, HasSubstr("\"xNome\": \"PADARIA SÃO JOÃO\""));
}

// A pipe has no size to look at first: reading stops at the limit.
TEST(BadInputTest, HugeStandardInputStopsAtTheLimitInBoundedMemory) {
  test::TempDir pasta;
  // The dash selects standard input, which the last argument supplies from the big file. With no
  // path to quote, the message says "entrada padrão".
  const Execucao execucao =
      executarCli(pasta, "tags - --port FILE:saida.prn", arquivoDe100MB(pasta).string());
  EXPECT_EQ(execucao.status, 1);
  EXPECT_EQ(execucao.erros,
            "bobinix-cli: Não é possível abrir o arquivo \"entrada padrão\". É maior que o limite "
            "de 32 MB para os arquivos que o programa lê.\n");
#ifndef _WIN32
  // Windows keeps no peak memory of finished children to look at.
  rusage uso{};
  // The figure is that of the largest child waited for so far in this process, not of the last
  // one, so runs made by earlier tests count too. Linux gives it in KB, which makes the bound 400
  // MB.
  getrusage(RUSAGE_CHILDREN, &uso);
  EXPECT_LT(uso.ru_maxrss, 400 * 1024) << "KB at the peak of a child";
#endif
}

}  // namespace
}  // namespace bobinix
