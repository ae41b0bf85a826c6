// The CF-e extrato base: its PDF folder (beside the base's) and the content
// of its QR Code.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CFeTestSupport.h"
#include "dfe/DFeReport.h"
#include "format/Paths.h"
#include "sat/SATExtratoClass.h"
#include "support/DataHora.h"

namespace bobinix {
namespace {

using test::dataHora;
using test::reais;

// Checks two text rules of the extrato base: how PathPDF is built from a configured folder, and
// how the QR Code content is joined. The folder test goes through the report base class, with and
// without the SAT class behind it; the QR Code test calls a static method and needs no object.
// kBarra is the platform's separator as a one-character string, cast because its character type
// differs between platforms.
const std::string kBarra(1, static_cast<char>(std::filesystem::path::preferred_separator));

TEST(DFeReportPDF, PathPDFDefaultsToTheProgramsFolderAndAddsTheKindsFolder) {
  const std::string padrao = PastaDoPrograma() + "pdf" + kBarra;
  struct Caso {
    const char* definido;
    bool separador;
    bool extrato;
    std::string esperado;
  };
  // "SAT" is added only when the object is the extrato and the separator flag is set. Blanks
  // around the folder are trimmed, and a final separator is added unless one is there, so
  // "/tmp/saida/" gains none.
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
    // Calls go through the base reference, so the folder must come from the object's real class.
    TBxDFeReport& report = caso.extrato ? extrato : base;
    report.SetPathPDF(caso.definido);
    report.UsaSeparadorPathPDF = caso.separador;
    EXPECT_EQ(report.PathPDF(), caso.esperado)
        << '"' << caso.definido << "\" separador=" << caso.separador;
  }
}

// The date is written as 14 digits and the amount with a point and two decimals, so 10.5 becomes
// 10.50. An empty document or signature keeps its bar, which leaves "||" or a bar at the end; the
// document loses outer blanks but keeps its punctuation.
TEST(SATExtratoQRCode, ConteudoJoinsTheFivePartsWithBars) {
  const std::string chave = "35190131234567000189599000123450001234567890";
  const DateTime emissao = dataHora(2019, 1, 31, 15, 30, 0);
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
