// Every golden receipt case of the repository rendered back: the bytes our
// driver sends for it (expected.hex where the case keeps them, else its tag
// text through the driver as the case's printer is set up) give a roll with
// nothing the preview does not understand, the text kept beside the cases
// (tests/fixtures/preview/<case>.txt, BX_REGENERATE=1 rewrites it), and
// QR Codes and key barcodes that a scanner reads as the document holds them.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "base/Ansi.h"
#include "format/Convert.h"
#include "monitor/MarcaImpressora.h"
#include "preview/ReceiptPreview.h"
#include "preview/Symbols.h"
#include "preview/Zbar.h"
#include "support/Fixtures.h"
#include "support/Golden.h"
#include "support/GoldenCase.h"
#include "support/MemoryPrinter.h"

namespace bobinix {
namespace {

using preview::PrinterModel;

bool Bematech(const test::CasoGolden& caso) {
  return caso.Valor("impressao", "marca", "0") == "1";
}

// The case's tag text through a driver set up as the monitor sets it for the
// brand `marca`, then switched to `modelo`.
std::string BytesFromTags(const test::CasoGolden& caso, const std::string& tags, int marca,
                          TBxPosPrinterModelo modelo) {
  test::MemoryPrinter impressora;
  TBxPosPrinter& driver = impressora.driver;
  AplicaMarcaImpressora(driver, marca, RotaRecibo::CFe);
  driver.SetModelo(modelo);
  if (const std::string colunas = caso.Valor("impressao", "colunas"); !colunas.empty()) {
    driver.ColunasFonteNormal = strToInt(colunas);
  }
  driver.CortaPapel = caso.Valor("impressao", "cortaPapel") != "nao";
  return impressora.capturarBytes([&] {
    driver.Ativar();
    driver.Imprimir(utf8ToAnsi(tags));
  });
}

std::string ReceiptBytes(const std::string& nome) {
  const test::CasoGolden caso(nome);
  if (caso.Valor("saida", "bytes") == "sim") {
    return test::bytesFromAnnotatedHex(test::readFixture(caso.Arquivo("expected.hex")));
  }
  return BytesFromTags(
      caso, test::readFixture(caso.Arquivo("expected.tags")), Bematech(caso) ? 1 : 0,
      Bematech(caso) ? TBxPosPrinterModelo::ppEscBematech : TBxPosPrinterModelo::ppEscPosEpson);
}

// The contents of every <tag>...</tag> of the case's tag text.
std::vector<std::string> TagContents(const std::string& tags, const std::string& tag) {
  std::vector<std::string> contents;
  const std::regex bloco("<" + tag + ">([^<]*)</" + tag + ">");
  for (std::sregex_iterator i(tags.begin(), tags.end(), bloco), fim; i != fim; ++i) {
    contents.push_back((*i)[1]);
  }
  return contents;
}

void ExpectRendersAsItPrints(const std::string& nome) {
  const test::CasoGolden caso(nome);
  const preview::ReceiptPreview recibo = preview::RenderReceipt(
      ReceiptBytes(nome),
      {Bematech(caso) ? PrinterModel::Bematech : PrinterModel::Epson, preview::kPaper80mm});

  // Every command the driver sends is one the preview knows.
  for (const char* sinal : {"desconhecido", "incompleto", "não impresso", "tabela de caracteres"}) {
    EXPECT_EQ(recibo.text.find(sinal), std::string::npos) << sinal << "\n" << recibo.text;
  }
  EXPECT_EQ(recibo.image.Width(), preview::kPaper80mm);
  EXPECT_GT(recibo.image.Height(), 500);
  test::expectMatchesGolden("preview/" + nome + ".txt", recibo.text);

  // Without drawn symbols (Windows) there are only their marks to read,
  // in the text above.
  if (!preview::SymbolsDrawable()) return;
  const std::string tags = test::readFixture(caso.Arquivo("expected.tags"));
  const std::vector<std::string> lidos = test::ReadSymbols(recibo.image);
  const auto lido = [&](const std::string& simbolo) {
    return std::find(lidos.begin(), lidos.end(), simbolo) != lidos.end();
  };
  for (const std::string& qr : TagContents(tags, "qrcode")) {
    EXPECT_TRUE(lido("QR-Code:" + qr)) << qr;
  }
  for (const std::string& metade : TagContents(tags, "code128c")) {
    EXPECT_TRUE(lido("CODE-128:" + metade)) << metade;
  }
}

// Every folder, so that a case added later is rendered too.
TEST(GoldenReceipts, RenderAsTheyPrint) {
  const std::vector<std::string> casos = test::PastasDeCasos("");
  EXPECT_GE(casos.size(), 20u);
  for (const std::string& nome : casos) {
    SCOPED_TRACE(nome);
    ExpectRendersAsItPrints(nome);
  }
}

// The CF-e and the NFC-e with their QR Codes read from the picture as the
// XML holds them.
TEST(GoldenReceiptsQrCode, IsTheTextOfTheDocument) {
  if (!preview::SymbolsDrawable()) GTEST_SKIP() << test::kNoSymbolsDrawn;
  const std::string nfce =
      test::readFixture("nfce/nfce-4.00-hom-protocolo-5pagamentos-destcnpj.xml");
  const std::smatch qr = [&] {
    std::smatch m;
    std::regex_search(nfce, m, std::regex(R"(<qrCode><!\[CDATA\[([^\]]*)\]\]></qrCode>)"));
    return m;
  }();
  ASSERT_FALSE(qr.empty());
  const std::vector<std::string> lidos = test::ReadSymbols(
      preview::RenderReceipt(ReceiptBytes("nfce-hom-destcnpj-5pagamentos"), {}).image);
  EXPECT_NE(std::find(lidos.begin(), lidos.end(), "QR-Code:" + qr[1].str()), lidos.end());
}

// The same document on both brands, with the same settings, reads the same.
TEST(GoldenReceiptsBrands, EpsonAndBematechGiveTheSameText) {
  for (const char* nome : {"cfe-tres-itens-duas-linhas", "nfce-sem-destinatario"}) {
    SCOPED_TRACE(nome);
    const test::CasoGolden caso(nome);
    const std::string tags = test::readFixture(caso.Arquivo("expected.tags"));
    const auto texto = [&](TBxPosPrinterModelo modelo, PrinterModel visualizacao) {
      return preview::RenderReceipt(BytesFromTags(caso, tags, 0, modelo),
                                    {visualizacao, preview::kPaper80mm})
          .text;
    };
    const std::string epson = texto(TBxPosPrinterModelo::ppEscPosEpson, PrinterModel::Epson);
    EXPECT_EQ(epson, texto(TBxPosPrinterModelo::ppEscBematech, PrinterModel::Bematech));
    EXPECT_NE(epson.find("QR Code: "), std::string::npos);
  }
}

}  // namespace
}  // namespace bobinix
