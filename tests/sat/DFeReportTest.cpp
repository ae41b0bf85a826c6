// The document-printer bases: options, decimal places, PDF folder, QR content.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CFeTestSupport.h"
#include "format/Ansi.h"
#include "format/Paths.h"
#include "sat/DFeReport.h"
#include "sat/SATExtratoClass.h"
#include "sat/SATExtratoReportClass.h"

namespace bobinix {
namespace {

using test::dataHora;
using test::reais;

// One-character string, so that it can be appended to paths. preferred_separator is a wide
// character on Windows, hence the cast; the expected folders then hold on either platform.
const std::string kBarra(1, static_cast<char>(std::filesystem::path::preferred_separator));

TEST(DFeReportOpcoes, DefaultsOfEachPrinterBase) {
  const TBxDFeReport base;
  EXPECT_EQ(base.NumCopias(), 1);
  EXPECT_TRUE(base.MostraPreview);
  EXPECT_FALSE(base.MostraSetup);
  EXPECT_TRUE(base.MostraStatus);
  EXPECT_FALSE(base.UsaSeparadorPathPDF);
  EXPECT_EQ(base.ArquivoPDF(), "");
  EXPECT_FALSE(base.Sistema.empty());
  EXPECT_DOUBLE_EQ(base.MargemInferior, 0.8);
  EXPECT_DOUBLE_EQ(base.MargemSuperior, 0.8);
  EXPECT_DOUBLE_EQ(base.MargemEsquerda, 0.6);
  EXPECT_DOUBLE_EQ(base.MargemDireita, 0.51);
  EXPECT_EQ(base.CasasDecimais.Formato, TDetFormato::tdetInteger);
  EXPECT_EQ(base.CasasDecimais.qCom(), 2);
  EXPECT_EQ(base.CasasDecimais.vUnCom(), 2);
  EXPECT_EQ(base.CasasDecimais.MaskqCom, ",0.00");
  EXPECT_EQ(base.CasasDecimais.MaskvUnCom, ",0.00");

  const TBxSATExtratoClass extrato;
  EXPECT_EQ(extrato.BxSAT(), nullptr);
  EXPECT_TRUE(extrato.ImprimeQRCode);
  EXPECT_TRUE(extrato.ImprimeMsgOlhoNoImposto);
  EXPECT_TRUE(extrato.ImprimeCPFNaoInformado);
  EXPECT_EQ(extrato.Filtro, TBxSATExtratoFiltro::fiNenhum);
  EXPECT_TRUE(extrato.ImprimeEmUmaLinha);
  EXPECT_TRUE(extrato.ImprimeDescAcrescItem);
  EXPECT_FALSE(extrato.ImprimeCodigoEan);
  EXPECT_TRUE(extrato.ImprimeQRCodeLateral);
  EXPECT_TRUE(extrato.ImprimeLogoLateral);
  EXPECT_EQ(extrato.PictureLogo.width + extrato.PictureLogo.height, 0);
  // The two blanks before the quoted name belong to the expected text, and the accented literal
  // goes through ansi() because the class holds the message in that encoding.
  EXPECT_EQ(extrato.MsgAppQRCode,
            ansi("Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na "
                 "AppStore (Apple) e PlayStore (Android)"));

  const TBxSATExtratoReportClass report;
  EXPECT_EQ(report.LarguraBobina, 302);
  EXPECT_EQ(report.EspacoFinal, 0);
  EXPECT_EQ(report.LogoWidth, 77);
  EXPECT_EQ(report.LogoHeigth, 50);
  EXPECT_FALSE(report.LogoStretch);
  EXPECT_TRUE(report.LogoAutoSize);
  EXPECT_TRUE(report.LogoCenter);
  EXPECT_TRUE(report.LogoVisible);
  // These margins replace the 0.8, 0.8, 0.6 and 0.51 checked on the base above, so the derived
  // class has to set them after the base has set its own.
  EXPECT_DOUBLE_EQ(report.MargemInferior, 4);
  EXPECT_DOUBLE_EQ(report.MargemSuperior, 2);
  EXPECT_DOUBLE_EQ(report.MargemEsquerda, 2);
  EXPECT_DOUBLE_EQ(report.MargemDireita, 2);
}

TEST(DFeReportOpcoes, DecimalPlacesAreClamped) {
  struct Caso {
    int pedido;
    int qCom;
    int vUnCom;
  };
  // Quantities are limited to 0 to 4 places and unit prices to 0 to 10. A request for 7 therefore
  // gives 4 and 7, 11 gives 4 and 10, and -1 gives 0 for both.
  const Caso casos[] = {{7, 4, 7}, {-1, 0, 0}, {3, 3, 3}, {4, 4, 4}, {10, 4, 10}, {11, 4, 10}};
  for (const Caso& caso : casos) {
    // A new object for each case keeps the result of one request from passing for the result of
    // the next.
    TCasasDecimais casas;
    casas.SetqCom(caso.pedido);
    casas.SetvUnCom(caso.pedido);
    EXPECT_EQ(casas.qCom(), caso.qCom) << caso.pedido;
    EXPECT_EQ(casas.vUnCom(), caso.vUnCom) << caso.pedido;
  }
}

TEST(DFeReportOpcoes, NegativeCopyCountsAreIgnored) {
  TBxDFeReport report;
  report.SetNumCopias(3);
  // A negative count is dropped rather than clamped: 3 stays 3 and does not become 0, while an
  // explicit 0 is accepted.
  report.SetNumCopias(-2);
  EXPECT_EQ(report.NumCopias(), 3);
  report.SetNumCopias(0);
  EXPECT_EQ(report.NumCopias(), 0);
}

// One row for both formatting tests. The places and the mask are both set on the report, and the
// format decides which of them counts; the unit price test does not use forca.
struct CasoQuantidade {
  double valor;
  bool forca;
  TDetFormato formato;
  int casas;
  const char* mascara;
  const char* esperado;
};

TEST(DFeReportFormatos, QuantidadeFormatada) {
  using enum TDetFormato;
  // A whole quantity prints without decimals in either format unless forca is set: 2 gives "2", or
  // "2,00" when forced. For fractions tdetInteger follows the places, while tdetMascara follows
  // the mask, so 1.5 with 2 places and ",0.000" gives "1,500". Halves round up: 2.25 at one place
  // gives "2,3".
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
  // Unit prices have no shortcut for whole values: 5 with the mask "0.0" gives "5,0", and 2 prints
  // as "2" here because its places are 0.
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

TEST(DFeReportFormatos, DestacaTextoWrapsEveryOccurrence) {
  struct Caso {
    const char* texto;
    const char* palavra;
    const char* tag;
    const char* esperado;
  };
  // The closing tag is derived from the opening one, "<n>" giving "</n>". An empty word must leave
  // the text unchanged, since it would otherwise match at each position.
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

TEST(DFeReportPDF, PathPDFDefaultsToTheProgramsFolderAndAddsTheKindsFolder) {
  const std::string padrao = PastaDoPrograma() + "pdf" + kBarra;
  struct Caso {
    const char* definido;
    bool separador;
    bool extrato;
    std::string esperado;
  };
  // The folder is trimmed and gets a separator only if it does not end in one; a final backslash
  // counts as one too. The SAT subfolder needs both the extrato class and the separador flag, so
  // the base class adds nothing even with the flag set.
  const Caso casos[] = {
      {"", false, false, padrao},
      {"", true, false, padrao},
      {"", false, true, padrao},
      {"", true, true, padrao + "SAT" + kBarra},
      {"  /tmp/saida  ", false, false, "/tmp/saida" + kBarra},
      {"/tmp/saida/", true, true, "/tmp/saida/SAT" + kBarra},
      {"C:\\PDF\\", false, true, "C:\\PDF\\"},
  };
  for (const Caso& caso : casos) {
    TBxDFeReport base;
    TBxSATExtratoClass extrato;
    // Both operands are lvalues, so this binds to the chosen object without slicing it, and the
    // calls below reach the extrato's own folder rule through the base type.
    TBxDFeReport& report = caso.extrato ? extrato : base;
    report.SetPathPDF(caso.definido);
    report.UsaSeparadorPathPDF = caso.separador;
    EXPECT_EQ(report.PathPDF(), caso.esperado)
        << '"' << caso.definido << "\" separador=" << caso.separador;
  }
}

TEST(SATExtratoQRCode, ConteudoJoinsTheFivePartsWithBars) {
  const std::string chave = "35190131234567000189599000123450001234567890";
  const DateTime emissao = dataHora(2019, 1, 31, 15, 30, 0);
  // An empty part still keeps its bars, so the five positions never shift: no consumer gives
  // "10.50||S". The total uses a decimal point with no thousands mark, the time is packed to
  // fourteen digits, and the consumer is trimmed but keeps its punctuation.
  EXPECT_EQ(TBxSATExtratoClass::ConteudoQRCode(chave, emissao, reais(10.5), "", "S"),
            chave + "|20190131153000|10.50||S");
  EXPECT_EQ(TBxSATExtratoClass::ConteudoQRCode(chave, emissao, reais(1234.5), " 12345678909 ", "S"),
            chave + "|20190131153000|1234.50|12345678909|S");
  EXPECT_EQ(TBxSATExtratoClass::ConteudoQRCode(chave, dataHora(2021, 12, 1, 8, 5, 9), reais(0),
                                               "12.345.678/0001-95", ""),
            chave + "|20211201080509|0.00|12.345.678/0001-95|");
}

}  // namespace
}  // namespace bobinix
