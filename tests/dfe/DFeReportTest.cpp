// The document-printer base: options and decimal places.

#include <gtest/gtest.h>

#include <string>

#include "dfe/DFeReport.h"

namespace bobinix {
namespace {

// Before any option is set, fractional quantities and unit values show two
// decimal places and whole quantities none.
TEST(DFeReportOpcoes, WhatTheDefaultsDo) {
  TBxDFeReport report;
  EXPECT_EQ(report.QuantidadeFormatada(2), "2");
  EXPECT_EQ(report.QuantidadeFormatada(1.5), "1,50");
  // Rounded to two places, with a point between thousands: 1234.567 gives 1.234,57.
  EXPECT_EQ(report.QuantidadeFormatada(1234.567), "1.234,57");
  EXPECT_EQ(report.ValorUnitarioFormatado(4.999), "5,00");
  // A whole unit value keeps its decimals, unlike the whole quantity 2 above.
  EXPECT_EQ(report.ValorUnitarioFormatado(3), "3,00");
  // The fixed masks, once chosen, give the same two places.
  report.CasasDecimais.Formato = TDetFormato::tdetMascara;
  EXPECT_EQ(report.QuantidadeFormatada(1.5), "1,50");
  EXPECT_EQ(report.ValorUnitarioFormatado(1234.5), "1.234,50");
}

// Quantities take 0 to 4 places and unit values 0 to 10, and a request outside the range moves to
// the nearest limit. A request for 7 gives 4 and 7, 11 gives 4 and 10, and -1 gives 0 for both.
TEST(DFeReportOpcoes, DecimalPlacesAreClamped) {
  struct Caso {
    int pedido;
    int qCom;
    int vUnCom;
  };
  const Caso casos[] = {{7, 4, 7}, {-1, 0, 0}, {3, 3, 3}, {4, 4, 4}, {10, 4, 10}, {11, 4, 10}};
  for (const Caso& caso : casos) {
    TCasasDecimais casas;
    casas.SetqCom(caso.pedido);
    casas.SetvUnCom(caso.pedido);
    EXPECT_EQ(casas.qCom(), caso.qCom) << caso.pedido;
    EXPECT_EQ(casas.vUnCom(), caso.vUnCom) << caso.pedido;
  }
}

// A negative count leaves the earlier 3 in place, while zero is a valid count and is stored.
TEST(DFeReportOpcoes, NegativeCopyCountsAreIgnored) {
  TBxDFeReport report;
  report.SetNumCopias(3);
  report.SetNumCopias(-2);
  EXPECT_EQ(report.NumCopias(), 3);
  report.SetNumCopias(0);
  EXPECT_EQ(report.NumCopias(), 0);
}

// A row of both format tables. The number of places counts under tdetInteger and the mask under
// tdetMascara; forca is read by the quantity test only.
struct CasoQuantidade {
  double valor;
  bool forca;
  TDetFormato formato;
  int casas;
  const char* mascara;
  const char* esperado;
};

// A whole quantity drops its decimals in either format unless forca is set: 10 with mask ",0.000"
// gives "10", while 2 with forca gives "2,000".
TEST(DFeReportFormatos, QuantidadeFormatada) {
  using enum TDetFormato;
  // The mask rows also set two places, yet 1.5 comes out as "1,500", so the mask decides. Halves
  // round away from zero: 1.5 with no places gives 2, and 2.25 with one place gives 2,3.
  const CasoQuantidade casos[] = {
      {2, false, tdetInteger, 2, "", "2"},
      {10, false, tdetMascara, 2, ",0.000", "10"},
      {2, true, tdetInteger, 2, "", "2,00"},
      {2, true, tdetMascara, 2, ",0.000", "2,000"},
      {1.5, false, tdetInteger, 3, "", "1,500"},
      {1.5, false, tdetMascara, 2, ",0.000", "1,500"},
      {1234.5, false, tdetInteger, 2, "", "1.234,50"},
      {1.5, false, tdetInteger, 0, "", "2"},
      {0.3333, false, tdetInteger, 4, "", "0,3333"},
      {2.25, false, tdetInteger, 1, "", "2,3"},
  };
  for (const CasoQuantidade& caso : casos) {
    // A new report for each row keeps the settings of one row from reaching the next.
    TBxDFeReport report;
    report.CasasDecimais.Formato = caso.formato;
    report.CasasDecimais.SetqCom(caso.casas);
    report.CasasDecimais.MaskqCom = caso.mascara;
    EXPECT_EQ(report.QuantidadeFormatada(caso.valor, caso.forca), caso.esperado)
        << caso.valor << " forca=" << caso.forca << " casas=" << caso.casas;
  }
}

TEST(DFeReportFormatos, ValorUnitarioFormatado) {
  using enum TDetFormato;
  // No row drops decimals because the value is whole: 5 with mask "0.0" stays "5,0", and 2 loses
  // them only because zero places were asked for. Ten places is the most the setter accepts.
  const CasoQuantidade casos[] = {
      {4.99, false, tdetInteger, 3, "", "4,990"},
      {1234.5678, false, tdetInteger, 2, "", "1.234,57"},
      {2, false, tdetInteger, 0, "", "2"},
      {0.1234567891, false, tdetInteger, 10, "", "0,1234567891"},
      {5.799, false, tdetMascara, 2, ",0.000", "5,799"},
      {5, false, tdetMascara, 2, "0.0", "5,0"},
  };
  for (const CasoQuantidade& caso : casos) {
    TBxDFeReport report;
    report.CasasDecimais.Formato = caso.formato;
    report.CasasDecimais.SetvUnCom(caso.casas);
    report.CasasDecimais.MaskvUnCom = caso.mascara;
    EXPECT_EQ(report.ValorUnitarioFormatado(caso.valor), caso.esperado) << caso.valor;
  }
}

// The closing tag is made from the opening one, "<n>" giving "</n>". An empty word leaves the text
// as it is, and so does a word that does not occur.
TEST(DFeReportFormatos, DestacaTextoWrapsEveryOccurrence) {
  struct Caso {
    const char* texto;
    const char* palavra;
    const char* tag;
    const char* esperado;
  };
  const Caso casos[] = {
      {"No.Serie do SAT:900004019", "No.Serie do SAT:", "<n>", "<n>No.Serie do SAT:</n>900004019"},
      {"SAT 1 e SAT 2", "SAT", "<n>", "<n>SAT</n> 1 e <n>SAT</n> 2"},
      {"sem destaque", "SAT", "<n>", "sem destaque"},
      {"texto", "", "<n>", "texto"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(TBxDFeReport::DestacaTexto(caso.texto, caso.palavra, caso.tag), caso.esperado);
  }
}

}  // namespace
}  // namespace bobinix
