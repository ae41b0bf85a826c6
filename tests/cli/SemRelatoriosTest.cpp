// bobinix-cli built without Qt (the Windows build): each page output refuses
// with one clear message and writes nothing, while the receipt route of the
// same command still prints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ExecucaoCli.h"
#include "support/Fixtures.h"

namespace bobinix {
namespace {

using test::Execucao;
using ::testing::HasSubstr;

// The quotes keep a fixture path with blanks in it as a single argument, since callers join the
// result straight into the argument text.
std::string amostra(const std::string& relativo) {
  return "\"" + test::fixturePath(relativo).string() + "\"";
}

TEST(SemRelatoriosTest, PageOutputsSayThisBuildHasNoneAndWriteNothing) {
  test::TempDir pasta;
  const std::string venda = amostra("sat/cfe-0.07-hom-destcpf-entrega-obsfiscodet.xml");
  const std::string nfce = amostra("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  // One output name serves every refused case and then the receipt, so a refusal that still wrote
  // something fails at the case that did it.
  const std::filesystem::path saida = pasta / "saida";
  const std::string arquivo = " \"" + saida.string() + "\"";
  // The last two commands are refused as a whole: fidelidade is turned down even with no output
  // option.
  for (const std::string& argumentos : {
           "cfe " + venda + " --pdf" + arquivo,
           "cfe " + venda + " --png" + arquivo,
           "nfce " + nfce + " --html" + arquivo,
           "nfce " + nfce + " --printer Qualquer",
           "fidelidade " + amostra("loyalty/TesteCupom.txt"),
           "texto " + amostra("loyalty/TesteCupom.txt") + " --pdf" + arquivo,
       }) {
    const Execucao execucao = test::executarCli(pasta, argumentos);
    EXPECT_EQ(execucao.status, 1) << argumentos;
    EXPECT_THAT(execucao.erros,
                HasSubstr("(--pdf, --html, --png, --printer e os comandos fidelidade e texto)"))
        << argumentos;
    EXPECT_FALSE(std::filesystem::exists(saida)) << argumentos;
  }

  // The same command and sale as the first case, with only the output option changed, so the
  // refusal depends on the route and not on cfe or its input.
  const Execucao recibo =
      test::executarCli(pasta, "cfe " + venda + " --port \"FILE:" + saida.string() + "\"");
  EXPECT_EQ(recibo.status, 0) << recibo.erros;
  // file_size throws when the file is missing, so this covers existence as well as content.
  EXPECT_GT(std::filesystem::file_size(saida), 0U);
}

}  // namespace
}  // namespace bobinix
