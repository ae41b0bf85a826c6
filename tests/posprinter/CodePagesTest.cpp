#include <gtest/gtest.h>

#include "base/Ansi.h"
#include "posprinter/CodePages.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using enum TBxPosPaginaCodigo;
using test::hex;

struct Conversao {
  TBxPosPaginaCodigo pagina;
  // ansi() does that first step inside the test, so a case may use only characters that
  // Windows-1252 has.
  std::string texto;  // UTF-8 source, converted to Windows-1252 first
  std::string esperado;
};

class CodePagesTest : public ::testing::TestWithParam<Conversao> {};

TEST_P(CodePagesTest, ConvertsWindows1252Text) {
  const Conversao& caso = GetParam();
  EXPECT_EQ(ConverterPaginaCodigo(ansi(caso.texto), caso.pagina), caso.esperado)
      << NomeEnum(caso.pagina) << " " << caso.texto;
}

// Letters a page lacks become "?"; control bytes pass, tags come later.
INSTANTIATE_TEST_SUITE_P(
    Paginas, CodePagesTest,
    ::testing::Values(Conversao{pc850, "ação É€\x1B",
                                "a" + hex("87 C6") + "o " + hex("90") + "?" + hex("1B")},
                      Conversao{pc437, "ação £½", "a" + hex("87") + "?o " + hex("9C AB")},
                      Conversao{pc852, "ação Ä", "a" + hex("87") + "?o " + hex("8E")},
                      Conversao{pc860, "ação Õ", "a" + hex("87 84") + "o " + hex("99")},
                      Conversao{pc1252, "ação", "a" + hex("E7 E3") + "o"},
                      Conversao{pcUTF8, "ação", "a" + hex("C3 A7 C3 A3") + "o"},
                      Conversao{pcNone, "ação ÀÆÇÑØ×ßþ ÿ÷ø", "acao AACN0xBb y/0"},
                      Conversao{pcNone, "a\x1B\tb€\x08\r\n", "a  b " + hex("08 0D 0A")}));

TEST(CodePagesDriverTest, TextIsConvertedBeforeTagsSoCommandsStayIntact) {
  test::MemoryPrinter impressora;
  // pcNone is the telling choice: it turns the byte 1B into a space, as the last case above shows.
  // If the tags were expanded before the conversion, the bold command would lose its first byte.
  impressora.driver.PaginaDeCodigo = pcNone;
  EXPECT_EQ(impressora.imprimir(ansi("<n>ação</n>")), hex("1B 21 08") + "acao" + hex("1B 21 00"));
  impressora.driver.PaginaDeCodigo = pc850;
  EXPECT_EQ(impressora.imprimir(ansi("ação")), "a" + hex("87 C6") + "o");
}

}  // namespace
}  // namespace bobinix
