// The lines of a voucher as rows of the text list.

#include <gtest/gtest.h>

#include "loyalty/ListaTexto.h"

namespace bobinix {
namespace {

struct Caso {
  std::string linha;
  std::string texto;
  bool negrito = false;
  bool italico = false;
  bool barra = false;
  std::string posicao;
};

TEST(ListaTexto, TagsBecomeTheRowsStyle) {
  const Caso casos[] = {
      {"[NEG][CEN]TOTAL[/CEN][/NEG]", "TOTAL", true, false, false, "CEN"},
      {"  [DIR]A[CEN]B  ", "AB", false, false, false, "CEN"},  // the first in order wins
      {"[ITA][JUS]prazo", "prazo", false, true, false, "JUS"},
      {"[ESQ]esquerda", "esquerda", false, false, false, "ESQ"},
      {"[BARRA]12345678", "12345678", false, false, true, ""},
      // Only the ends are trimmed before the barcode tag goes.
      {" [NEG][BARRA] 123 ", "[NEG] 123", false, false, true, ""},
      {"[CORTE] [FONTE08/] fica", "[CORTE] [FONTE08/] fica", false, false, false, ""},
      {"", "", false, false, false, ""},
      {std::string(100, 'x'), std::string(80, 'x'), false, false, false, ""},
  };
  TDados dados(std::nullopt);
  for (const Caso& caso : casos) {
    dados.cdsLista.Esvaziar();
    dados.cdsLista.Adicionar(LinhaDaLista(7, caso.linha));
    const LinhaLista& linha = dados.cdsLista.Linhas().front();
    EXPECT_EQ(linha.NR_SEQ, 7);
    EXPECT_EQ(linha.DS_TEXTO, caso.texto) << caso.linha;
    EXPECT_EQ(linha.IN_NEGRITO, caso.negrito) << caso.linha;
    EXPECT_EQ(linha.IN_ITALICO, caso.italico) << caso.linha;
    EXPECT_EQ(linha.IN_BARRA, caso.barra) << caso.linha;
    EXPECT_EQ(linha.POSICAO, caso.posicao) << caso.linha;
    EXPECT_FALSE(linha.NR_TAMFONTE.has_value());
  }
}

TEST(ListaTexto, OddDigitCountsGetALeftZero) {
  EXPECT_EQ(CodigoBarrasLista("12345"), "012345");
  EXPECT_EQ(CodigoBarrasLista("1234"), "1234");
  EXPECT_EQ(CodigoBarrasLista("12A"), "12A");  // not Code 128 C: drawn as an empty frame
  EXPECT_EQ(CodigoBarrasLista(""), "");
}

}  // namespace
}  // namespace bobinix
